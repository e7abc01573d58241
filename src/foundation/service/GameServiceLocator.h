#pragma once

#include <string>

#include "foundation/service/ServiceLocator.h"
#include "foundation/vos/model/Server.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The game's registry of remote clients. It starts with the login service of the selected channel; the others come
/// when the player enters a server.
class GameServiceLocator : public ServiceLocator {
public:
    static GameServiceLocator& ins() { return Scope::get<GameServiceLocator>(); }

    GameServiceLocator();

    /// Points the game clients at the server and names it in the identity object.
    void enterServer(const Server& server);
    int entryCount() const { return _entryCount; }

    std::string domain;      ///< the channel's base address
    std::string destination; ///< the endpoint at which clients are registered next
    std::string payUrl;      ///< where the payment service reports an order

private:
    void initServerClient();
    void initGameClients();
    void addGameService(std::string_view id) { addAmfService(id, id, destination); }

    int _entryCount = 0;
};

} // namespace kordane
