#pragma once

#include "module/register/model/ServerList.h"
#include "platform/controls/Button.h"

namespace kordane {

/// The title screen of the game stage: a gauge while the interface loads, then the proposed server and the buttons
/// that enter it or choose another. Either way ends in `GameEvent::ENTER_GAME`.
class InitScreen : public Node {
public:
    InitScreen();

    /// Of the interface queue; exactly 1 says that it is complete.
    void showProgress(double ratio);
    /// Needs the theme. When no server comes of it, the screen offers to ask again.
    void requestServers();
    /// Entering has failed: the enter button works again.
    void allowEntry();

private:
    void setServerData(const ServerList& servers);
    void offerRetry();
    void showButtonsWhenReady();
    void pulse();
    void enter();

    Ref<Node> _loading;
    Ref<Gauge> _gauge;
    Ref<Button> _enterBtn;
    ServerList _serverData;
    bool _assetsDone = false;
};

} // namespace kordane
