#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// The application, on the native stage: it installs what the layers below ask for, shows the login, and then starts
/// the game in its letterbox. The device's services (display, sound, network, storage) are in the scope before it.
class Kordane : public Node {
public:
    Kordane();

private:
    void installServices();
    void showLogin();
    void startGame();
    void showTopFrame();

    bool _frameShown = false;
};

} // namespace kordane
