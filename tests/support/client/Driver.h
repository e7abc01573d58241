#pragma once

#include <string>

#include "support/server/LocalServer.h"
#include "support/stage/StageDriver.h"
#include "support/stage/TempFolder.h"
#include "support/wire/ScriptedPeer.h"

namespace kordane {

/// What outlasts a run of the client: the server, and the folder in which the device keeps its record.
struct World {
    LocalServer server;
    TempFolder dataDir;
};

/// A player with the whole client before them, at its login. Calls go to the world's server over loopback HTTP and
/// are answered on the next frame, except where the test scripts or holds them on `peer()`. The server's clock moves
/// with the client's.
class Driver : public StageDriver {
public:
    explicit Driver(World& world, Size screen = Display::DEFAULT_SCREEN);

    ScriptedPeer& peer() { return *_peer; }
    /// One whole exchange at a time, so that no test depends on which answer the network brings first.
    static ScriptedPeer::Relay relayOverHttp();

    /// Types the account into the login frame and presses its button.
    void logIn(const std::string& email = LocalServer::EMAIL, const std::string& password = LocalServer::PASSWORD);
    /// Waits for the init screen's enter button and taps it.
    void enterGame();
    /// Closes popups, topmost first, until none is left.
    void closePopUps();
    /// All of the above: the home, at rest, with no sound played so far. The daily-login popup counts as shown already,
    /// since closing it would claim an award.
    void goHome(const std::string& email = LocalServer::EMAIL);

    /// Lets slides and popups finish and answers arrive.
    void settle() { wait(0.6s); }
    /// Each of these taps, then settles.
    void choose(const std::string& text);
    void choosePicture(const std::string& name);

    /// The id of the screen shown.
    static const std::string& screen();
    static bool seesLoading();

protected:
    void beforeFrame() override;

private:
    LocalServer& _server;
    ScriptedPeer* _peer;
    int64_t _lastFrameMs = 0;
};

/// The server's demo player, at home.
struct DemoPlayer : World, Driver {
    /// `prepare` may change the server's books before the player enters.
    explicit DemoPlayer(const std::function<void(localserver::Player&)>& prepare = {},
                        Size screen = Display::DEFAULT_SCREEN);

    /// What the server holds now.
    localserver::Player books() { return server.player(userId); }

    const int userId = server.addDemoPlayer();
};

} // namespace kordane
