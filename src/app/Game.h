#pragma once

#include "app/GameFrame.h"
#include "foundation/vos/model/Server.h"
#include "module/main/controller/GetInitDataResponder.h"
#include "module/register/views/InitScreen.h"

namespace kordane {

/// The root of the game stage. It loads the assets, enters the server that the player picks, and then takes one of
/// two roads: straight to the home, or through the new-player guide.
class Game : public Node {
public:
    Game();

private:
    void loadAssets();
    void assetsLoaded();
    void enterServer(const Server& server);
    void entered(const amf::Value& initData, bool isNewGuy);
    void startGuide();
    void welcomeBack();
    /// Opens the daily-login popup, unless this player has seen it today.
    void checkDailyLogin();
    void buildFrame();

    Ref<InitScreen> _initScreen;
    Ref<GetInitDataResponder> _entry;
    Handle _serverChoice;
    Owner _guideRoad;
    Ref<GameFrame> _frame;
};

} // namespace kordane
