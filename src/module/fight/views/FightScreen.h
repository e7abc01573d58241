#pragma once

#include "component/base/GameScreen.h"
#include "module/fight/views/LosePanel.h"
#include "module/fight/views/VersusIntro.h"
#include "module/fight/views/WinPanel.h"

namespace kordane {

/// Shows a fight that the server has fought: the intro while the pictures load, the playback, the result, and the way
/// back. A fight command opens it as it sends its call, and sends `SHOW_FIGHT` when the record has come.
class FightScreen : public GameScreen {
public:
    FightScreen();

    void showFight(const amf::Value& fightData);

private:
    void loadPictures();
    void tryStart();
    void showResult();
    void exitFight(bool callerChangesScreen);
    void clearFight();
    /// Tells whether the offer was due.
    bool offerPartner();

    Ref<VersusIntro> _intro;
    Ref<WinPanel> _winPanel;
    Ref<LosePanel> _losePanel;
    Owner _loads;
    bool _introDone = false;
    bool _loading = false;
    bool _win = false;
};

} // namespace kordane
