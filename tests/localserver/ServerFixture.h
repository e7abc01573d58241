#pragma once

#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "support/server/LocalServer.h"

namespace kordane::localserver {

/// A server, and the player `me` who calls it.
class ServerFixture : public testing::Test {
protected:
    /// The result of a call that must succeed.
    Value ask(const std::string& name, std::vector<Value> arguments = {}) {
        const LocalServer::Reply reply = server.call(me, name, std::move(arguments));
        EXPECT_TRUE(reply.ok) << name << " " << reply.value["message"].toText();
        return reply.value;
    }

    bool refuses(const std::string& name, std::vector<Value> arguments = {}) {
        return !server.call(me, name, std::move(arguments)).ok;
    }

    Player state() { return server.player(me); }
    /// With a partner, each of whom fights once a day.
    Value fight(int gateId) {
        const int partner = PARTNER_ID - static_cast<int>(state().today->partners.size());
        return ask("pveClient.fightPveGateV2", {gateId, server.embattles(me, partner)});
    }
    Embattle place(Number heroId, int position) const { return {static_cast<Number>(me), unset, heroId, position}; }

    static constexpr int PARTNER_ID = 1095;

    LocalServer server;
    int me = 0;
};

} // namespace kordane::localserver
