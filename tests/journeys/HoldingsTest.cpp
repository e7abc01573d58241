/*
 * Tests the comparison that other tests rely on, by making client and server differ on purpose.
 * The first test changes the server's books behind the client's back and expects the comparison to
 * name what changed. The second drives the audit's clock past its two limits for a resync: one
 * that keeps failing to fetch, and one that has stopped fetching. In both, differences must pass
 * unreported until the limit and be reported just after it.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/service/Command.h"
#include "foundation/service/Resync.h"
#include "journeys/Audit.h"
#include "localserver/data/Codes.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/inforoom/controller/AwardCmds.h"
#include "module/shadowroad/controller/PveCmds.h"
#include "module/shop/controller/ShopListCmds.h"
#include "support/client/Holdings.h"

namespace kordane {
namespace {

/// The demo player with the lists that the comparison reads loaded: equipment, the campaign and its first chapter's
/// gates, the task awards and the hero shop's slots.
struct Loaded : DemoPlayer {
    // The calls go out together, and `settle` lets their answers arrive before a test edits the
    // books; a list that came later would already hold the edit.
    Loaded() {
        for (int type = 1; type <= 3; ++type) send<GetUserEquipByTypeCmd>(type);
        send<GetPvesListCmd>(localserver::mode::CAMPAIGN);
        send<GetUserPveGatesListCmd>(firstChapter(), Callback<Number, const ChapterGates&>{});
        send<GetSysAwardsListCmd>(Callback<>{});
        send<GetHeroShopList>();
        settle();
    }

    // Read from the server's tables, so the constructor can ask for the gates without waiting for
    // the client's own chapter list.
    Number firstChapter() const { return server.tables().chapters(localserver::mode::CAMPAIGN).front()->id; }
};

TEST(Holdings, TellEachThingThatTheServerHoldsOtherwise) {
    struct Case {
        const char* line;
        std::function<void(localserver::Player&)> change;
    };
    // Each change is made on the server alone, and its text must turn up in the message. The VIP
    // level is moved through the crystals bought, and a piece is tried twice, by level and by
    // wearer.
    const Case cases[] = {
        {"repute", [](localserver::Player& books) { books.repute += 5; }},
        {"VIP level", [](localserver::Player& books) { books.crystalsBought += 1000000; }},
        {"piece", [](localserver::Player& books) { ++books.equips.front()->level; }},
        {"piece", [](localserver::Player& books) { books.equips.front()->wearerId = books.heroes.back()->id; }},
        {"stars", [](localserver::Player& books) { books.stars.set(books.stars.keys().front(), 1); }},
        {"open", [](localserver::Player& books) { books.stars = {}; }},
        {"fights today", [](localserver::Player& books) { books.today->gateFights.add(books.stars.keys().front()); }},
        {"opened boxes", [](localserver::Player& books) { books.openedBoxes.push_back(999); }},
        {"free draws of slot 2", [](localserver::Player& books) { ++books.freeDraws.at(2)->used; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        // A new player for each case, so that no earlier change can account for the message. The
        // check before the edit shows that the two agreed until then.
        Loaded player;
        ASSERT_TRUE(holdsAsServer(player));
        player.server.edit(player.userId, each.change);
        const ::testing::AssertionResult held = holdsAsServer(player);
        EXPECT_FALSE(held);
        EXPECT_NE(std::string(held.message()).find(each.line), std::string::npos) << held.message();
    }

    // A task award that the client offers and the server has given.
    Loaded player;
    ASSERT_FALSE(GameModel::ins().sysAwardList.empty());
    const int task = toInt(GameModel::ins().sysAwardList.front()->sysAwardId);
    // The client still lists this task as the server now counts it as claimed.
    player.server.edit(player.userId, [task](localserver::Player& books) { books.tasksClaimed.push_back(task); });
    EXPECT_FALSE(holdsAsServer(player));
}

TEST(Holdings, TheAuditWaitsForAResyncButNotForLong) {
    DemoPlayer player;
    Audit audit(player, player.server, player.userId);
    player.server.edit(player.userId, [](localserver::Player& books) { books.gold += 100; });
    EXPECT_FALSE(audit.differences().empty()) << "the client was not told";

    // The record does not come back for a while.
    player.peer().fail("recoverEnergy");
    // With the record's fetch failing, the resync stays open, and the 100 gold that was reported a
    // moment ago must now pass.
    Resync::ins().ask(Holding::RECORD);
    // At 298 seconds the limit of 300 still holds; the 3 seconds further down make it 301.
    player.wait(Audit::LONGEST_RESYNC - 2s);
    EXPECT_TRUE(audit.differences().empty());
    player.wait(3s);
    const std::vector<std::string> found = audit.differences();
    // Only the overlong resync is named: the gold stays excused, and the tries come often enough
    // not to count as silence.
    ASSERT_EQ(found.size(), 1U);
    EXPECT_NE(found[0].find("asking the server again"), std::string::npos) << found[0];

    player.peer().unscript("recoverEnergy");
    // The next try may be a whole pause away.
    player.wait(Resync::LONGEST_PAUSE + 1s);
    EXPECT_TRUE(audit.differences().empty()) << "the record has come";

    // A resync that asks nothing more.
    Resync::ins().teach(Holding::RECORD, [](Callback<bool> /*settled*/) {});
    // The lesson just taught neither fetches nor calls `settled`, so this resync stays open in
    // silence. The limit here is 65 seconds: nothing at 63, a report at 66.
    Resync::ins().ask(Holding::RECORD);
    player.wait(Audit::LONGEST_SILENCE - 2s);
    EXPECT_TRUE(audit.differences().empty());
    player.wait(3s);
    const std::vector<std::string> silent = audit.differences();
    ASSERT_FALSE(silent.empty());
    EXPECT_NE(silent.back().find("stopped asking"), std::string::npos) << silent.back();
}

} // namespace
} // namespace kordane
