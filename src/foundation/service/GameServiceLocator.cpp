/*
 * Registers the login client at construction and the game clients on each server entry, where the
 * raised count also makes calls from before the entry count as superseded.
 */
#include "foundation/service/GameServiceLocator.h"

#include "foundation/consts/ClientConst.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/ServerParams.h"

namespace kordane {

GameServiceLocator::GameServiceLocator()
    : domain(GlobalVars::ins().currentPlatform->domain()), destination(domain + "/a/app/game/ms/amf") {
    initServerClient();
}

void GameServiceLocator::enterServer(const Server& server) {
    ++_entryCount;
    // Set before the clients are registered, since each takes its address from here.
    destination = server.amfUrl;
    initGameClients();
    ServerParams::ins().setServerId(server.id);
}

void GameServiceLocator::initServerClient() {
    addGameService(ClientConst::COMMON);
}

void GameServiceLocator::initGameClients() {
    for (const std::string_view id : ClientConst::GAME_CLIENTS) addGameService(id);
}

} // namespace kordane
