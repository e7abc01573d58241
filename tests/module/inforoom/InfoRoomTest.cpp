/*
 * Opens the info room as a demo player and checks the layout of the task rows, the claiming of
 * awards, the keeping of the task list and the exchange of gift codes. The answers of the server
 * are altered, held back or refused through player.peer(), which has to happen before the tap that
 * sends the request. Call counts tell whether the list was fetched again or taken from what the
 * client already held. Balances are compared with the player's books on the server.
 */
#include <vector>

#include <gmock/gmock.h>

#include "foundation/model/GameModel.h"
#include "module/inforoom/views/ExchangeAwardPanel.h"
#include "module/inforoom/views/SysAwardsListItemRenderer.h"
#include "platform/controls/TextInput.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

// Taps a fixed point inside the first row, converted to stage coordinates, and waits for the
// outcome. At least one row must be on the screen.
void claimFirstTask(Driver& player) {
    player.tap(player.all<SysAwardsListItemRenderer>().front()->localToStage({505, 97}));
    player.settle();
}

TEST(InfoRoom, ALongTaskTitleKeepsToOneLineShortOfTheStamp) {
    DemoPlayer player;
    // Set before the room is opened, since opening it fetches the list. Both rows get the same
    // title and only the second loses its award, so a difference in width comes from the stamp
    // alone.
    player.peer().alter("listSysAwards", [](amf::Value& answer) {
        const auto tasks = answer.list<UserSysAward>();
        for (const auto& task : tasks) task->sysAward->title = "连续七天登录岚下村即可领取的豪华大礼包";
        tasks.at(1)->isCanAward = 0;
        answer = tasks;
    });
    player.choosePicture("infoRoomBtnUp");
    const auto rows = player.all<SysAwardsListItemRenderer>();
    ASSERT_GE(rows.size(), 2U);
    const auto titleRight = [](const SysAwardsListItemRenderer& row) {
        for (const auto& child : row.children()) {
            const auto* field = dynamic_cast<const TextField*>(child.get());
            // Only the beginning is compared, so a title that was cut short to fit is found too.
            if (field && field->text().starts_with("连续")) {
                EXPECT_EQ(field->layout().lines.size(), 1U);
                // The text bounds are relative to the field, so its own x is added to get a
                // position in the row.
                return field->x + field->textBounds().right();
            }
        }
        return 0.0;
    };
    const auto stampLeft = [](const SysAwardsListItemRenderer& row) {
        for (const auto& child : row.children()) {
            if (const auto* stamp = dynamic_cast<const Image*>(child.get());
                stamp && stamp->texture().name == "finish") {
                return stamp->bounds().x;
            }
        }
        // Without a stamp the result is 0, and the comparison with the title's right edge then
        // fails instead of passing unnoticed.
        return 0.0;
    };
    EXPECT_GT(titleRight(*rows[0]), 300);
    EXPECT_LE(titleRight(*rows[0]), stampLeft(*rows[0]));
    EXPECT_GT(titleRight(*rows[1]), titleRight(*rows[0])) << "with no stamp the title has the row";
    EXPECT_LE(titleRight(*rows[1]), rows[1]->size().width);
}

TEST(InfoRoom, AClaimIsGrantedOnceAndOnlyThenIsTheListFetchedAgain) {
    DemoPlayer player;
    // Goes home first so that the room really opens anew, and returns the number of list requests
    // since the start, not just those of this visit.
    const auto visit = [&] {
        player.choosePicture("homeBtn");
        player.choosePicture("infoRoomBtnUp");
        return player.peer().calls("listSysAwards").size();
    };
    EXPECT_EQ(visit(), 1U);
    EXPECT_EQ(visit(), 1U);

    const auto listed = [] {
        std::vector<Number> ids;
        for (const auto& task : GameModel::ins().sysAwardList) ids.push_back(task->sysAwardId);
        return ids;
    };
    const std::vector<Number> before = listed();
    player.peer().answer("acquireSysAwards", nullptr);
    claimFirstTask(player);
    EXPECT_TRUE(player.sees("领取失败"));
    // The claim may have been carried out, so the list is asked for again, quietly.
    EXPECT_EQ(player.peer().calls("listSysAwards").size(), 2U);
    player.peer().fault("acquireSysAwards", "E:不该看到");
    claimFirstTask(player);
    // After a fault its text stays hidden and no loading sign remains, so the same task can be
    // claimed again.
    EXPECT_FALSE(player.sees("不该看到") || player.seesLoading());
    EXPECT_EQ(listed(), before);

    player.peer().unscript("acquireSysAwards");
    claimFirstTask(player);
    player.choose("确定");
    // The claimed task has left the list and the second one has moved up to the front.
    EXPECT_EQ(player.all<SysAwardsListItemRenderer>().front()->data()->sysAwardId, before[1]);
    EXPECT_EQ(GameModel::ins().userBase()->energy, player.books().energy);
    EXPECT_EQ(GameModel::ins().userBase()->gameMoney, player.books().crystals);
    // The three requests are the first load, the quiet one after the empty answer and just one
    // more since then.
    EXPECT_EQ(visit(), 3U);
}

TEST(InfoRoom, AListThatArrivesAfterTheScreenHasGoneIsKept) {
    DemoPlayer player;
    // The answer is held until the player has left, so it arrives when the room is no longer on
    // the screen.
    player.peer().hold("listSysAwards");
    player.choosePicture("infoRoomBtnUp");
    player.backKey();
    player.settle();
    EXPECT_EQ(player.screen(), "sHome");
    player.peer().release("listSysAwards");

    player.choosePicture("infoRoomBtnUp");
    EXPECT_FALSE(player.all<SysAwardsListItemRenderer>().empty());
    // The second visit shows rows without a new request, so they come from the late answer.
    EXPECT_EQ(player.peer().calls("listSysAwards").size(), 1U);
}

TEST(InfoRoom, ARefusedGiftCodeCanBeCorrected) {
    DemoPlayer player;
    const int crystals = GameModel::ins().userBase()->gameMoney;
    player.choosePicture("infoRoomBtnUp");
    player.choose("兑换礼包");
    // The first text is refused, and the panel has to stay open with it still in the field. The
    // second is typed behind it, and only the two together make the code that is accepted.
    for (const char* typed : {"KORD", "ANE"}) {
        ASSERT_TRUE(player.find<ExchangeAwardPanel>());
        player.tap(*player.find<TextInput>());
        player.type(typed);
        player.choose("领取");
    }
    EXPECT_FALSE(player.find<ExchangeAwardPanel>());
    EXPECT_GT(GameModel::ins().userBase()->gameMoney, crystals);
    EXPECT_EQ(GameModel::ins().userBase()->gameMoney, player.books().crystals);
}

} // namespace
} // namespace kordane
