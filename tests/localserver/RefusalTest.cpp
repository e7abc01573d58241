/*
 * Runs calls that the local server must turn down and checks both the answer and the storage
 * behind it. The first test sends a table of bad requests as one player and compares a text dump
 * of the stored state with the dump taken before the first of them. The second sends malformed or
 * absent arguments to each operation the server names and accepts whatever comes back, success
 * included, except code 500.
 */
#include "localserver/ServerFixture.h"
#include "platform/amf/Codec.h"

namespace kordane::localserver {
namespace {

class Refusals : public ServerFixture {
protected:
    // Joins the ten newest players, the encoded ladder and the next user id into one string. The
    // id is part of it so that a refused registration which still used up a number shows as a
    // change. A change to a player beyond those ten would go unnoticed.
    std::string stored() {
        std::string all;
        server.game().transact(0, [&](Call& call) {
            for (const int id : call.database.newestPlayers(10)) all += call.database.player(id);
            all += amf::encodeValue(call.database.ladder()) + std::to_string(call.database.nextUserId());
        });
        return all;
    }
};

TEST_F(Refusals, SayWhyAndChangeNothing) {
    me = server.addDemoPlayer();
    const int other = server.addPlayerPastGuide("other@example.com");
    // This edit has to come before `before` and `untouched` are taken, so that it belongs to the
    // state the refusals are measured against.
    server.edit(me, [](Player& player) {
        player.gold = 1600;
        player.crystals = 5;
        player.energy = 4;
    });
    const Player before = state();
    const Number captain = before.heroAt(8)->id;
    const Number foreign = server.player(other).heroes[0]->id;
    const std::string fiveStars = numberText(before.heroAt(0)->id);
    const std::string fourStars = numberText(before.heroes[8]->id);
    const RefList<Embattle> team = server.embattles(me, PARTNER_ID);

    struct Case {
        const char* operation;
        std::vector<Value> arguments;
        const char* code;
    };
    const Case cases[] = {
        {"heroClient.fly", {}, "404"},
        {"commonClient.loginUser", {LocalServer::EMAIL, "wrong"}, "100"},
        {"commonClient.loginUser", {"' OR 1=1 --", LocalServer::PASSWORD}, "100"},
        {"commonClient.registUser", {LocalServer::EMAIL, "again"}, "100"},
        {"commonClient.bindQuickRegistMUser", {LocalServer::EMAIL, LocalServer::PASSWORD, "a", "b"}, "100"},
        {"guideClient.createUser", {"又来", 1074011}, "100"},
        {"heroClient.listUserHerosUsed", {999}, "102"},
        {"heroClient.compoundHero", {foreign, Value::array({fiveStars})}, "100"},
        {"heroClient.compoundHero", {captain, Value::array({fiveStars, fourStars})}, "103"}, // after eating the first
        {"heroClient.compoundHero", {captain, Value::array({fourStars, fourStars})}, "101"},
        {"heroClient.compoundHero", {captain, Value::array({numberText(before.heroAt(1)->id)})}, "100"},
        {"heroClient.hireUserSoul", {1073041}, "103"}, // after taking the souls
        {"heroClient.hireUserSoul", {1075041}, "100"},
        {"heroClient.rebornHero", {captain}, "100"},
        {"heroClient.saveEmbattle", {Value::array({place(foreign, 8)}), true}, "100"},
        {"heroClient.saveEmbattle", {Value::array({place(captain, 8), place(captain, 1)}), true}, "101"},
        {"equipClient.equip", {foreign, before.equips[0]->id}, "100"},
        {"equipClient.sellEquip", {Value::array({numberText(before.equips[0]->id)})}, "100"},
        {"pveClient.fightPveGateV2", {10010001, team}, "103"}, // after marking the partner
        {"pveClient.fightPveGateV2", {10030007, team}, "100"},
        {"pveClient.fightPveGateV2", {10040001, team}, "100"},
        {"pveClient.fightPveGateV2", {90040004, team}, "100"},
        {"pveClient.fightPveGateV2", {10010001, Value::array({place(foreign, 8)})}, "100"},
        {"pveClient.openBox", {1001}, "100"},
        {"pveClient.openBox", {1003}, "100"},
        {"pveClient.cleanoutPveAwards", {2002}, "100"},
        {"pvpClient.addFightCount", {}, "103"},
        {"pvpClient.fightVsFreindV2", {me, team}, "100"},
        {"shopClient.buyCardPack", {2}, "103"},
        {"shopClient.buyCardPack", {"2"}, "101"},
        {"noticeClient.acquireSysAwards", {111}, "100"},
        {"noticeClient.acquirePayAwards", {1000}, "100"},
        {"paymentClient.queryEncryptUserOrder", {"1-1"}, "100"},
        {"friendClient.addFriend", {other}, "100"},
    };
    // Taken once, not per case: a case that leaves a change behind makes the later ones fail as
    // well, so the first failing trace is the one to follow.
    const std::string untouched = stored();
    for (const auto& [operation, arguments, code] : cases) {
        SCOPED_TRACE(operation);
        const LocalServer::Reply reply = server.call(me, operation, arguments);
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.value["code"].toText(), code);
        // MatchesRegex matches the whole text: "error:" alone fails for want of a character after
        // the colon, and "error:a:b" fails for its second colon.
        EXPECT_THAT(reply.value["message"].toText(), testing::MatchesRegex("error:[^:]+"));
        EXPECT_EQ(server.calls().back(), operation + std::string(" fault"));
        // Compared inside EXPECT_TRUE, a mismatch reports just false instead of printing both
        // dumps.
        EXPECT_TRUE(stored() == untouched);
    }
}

TEST_F(Refusals, NoArgumentsBreakAnyOperation) {
    // Null, unset, a negative, a number beyond any 64-bit integer, empty text, an array holding
    // null and an empty array. Each is sent twice in one call, as first and second argument.
    const std::vector<Value> junk = {nullptr, unset, -1, 1e300, "", Value::array({nullptr}), Value::array()};
    // Only the first caller sends the junk; all three then call without arguments. They share one
    // server, so each operation meets whatever the earlier ones left.
    const int callers[] = {server.addPlayerAtGuideStep(1), server.addAccount("blank@example.com"), 1001};
    for (const std::string& operation : server.game().operationNames()) {
        for (const Value& argument : junk) {
            EXPECT_NE(server.call(callers[0], operation, {argument, argument}).value["code"].toText(), "500")
                << operation;
        }
        for (const int caller : callers) {
            EXPECT_NE(server.call(caller, operation).value["code"].toText(), "500") << operation;
        }
    }
    EXPECT_EQ(server.call(424242, "mainClient.init").value["code"].toText(), "102");
    // The space and the line break each come back as "?", so the entry stays on one line and its
    // last word is still the outcome.
    server.call(0, "x ok\nforged");
    EXPECT_EQ(server.calls().back(), "x?ok?forged fault");
}

} // namespace
} // namespace kordane::localserver
