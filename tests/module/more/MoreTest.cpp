/*
 * Checks the calculations behind the handbook and the win rate directly, then the settings,
 * handbook and statistics through a running client. The calculations take hand-made tables, while
 * the screen tests script the peer and read texts, pictures and sounds. The test of the switches
 * keeps one World for two Drivers in turn, so that what the first run stored is there for the
 * second.
 */
#include <gmock/gmock.h>

#include "foundation/model/GlobalVars.h"
#include "module/more/model/BookEntries.h"
#include "module/more/views/BookListItemRenderer.h"
#include "module/more/views/UserRelateInfoPanel.h"
#include "platform/controls/ToggleSwitch.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

using testing::ElementsAre;

// Reduces the rows to one field, so that a single comparison covers both which entries were kept
// and their order.
std::vector<int> column(const std::vector<amf::Value>& rows, const char* field) {
    std::vector<int> values;
    for (const amf::Value& row : rows) values.push_back(row[field].toInt());
    return values;
}

TEST(More, TheWinRateIsCutOffInWholeNumbers) {
    // No fights give 0 instead of a division by zero. 29 of 50 is exactly 58, though 0.58 * 100 in
    // doubles falls just below and would be cut to 57. In the last case wins * 100 does not fit
    // into 32 bits.
    const std::tuple<int, int, int> rates[] = {
        {0, 0, 0}, {3, 4, 75}, {1, 3, 33}, {29, 50, 58}, {2'000'000'000, 2'000'000'000, 100}};
    for (const auto& [wins, fights, rate] : rates) EXPECT_EQ(winRate(wins, fights), rate);
}

TEST(More, TheHandbookHasOneHeroToAClassAndOrdersEquipmentAsText) {
    DicManager::Table<Hero> heroes;
    for (const auto& [id, classId, star] : {std::tuple{1, 7, 3}, {2, 8, 1}, {3, 7, 4}, {4, 9, 2}}) {
        // The product is floating-point, as brace initialisation rejects an int variable for a
        // floating-point field.
        heroes[id] = std::make_shared<Hero>(Hero{.id = 1.0 * id, .classId = classId, .star = star});
    }
    // Heroes 1 and 3 share class 7, and 1, with the lower star, stands for it. The rest is ordered
    // by rising star: 1, 2, 3.
    EXPECT_THAT(column(heroBookEntries(heroes), "id"), ElementsAre(2, 4, 1));

    DicManager::Table<Equip> equips;
    for (const auto& [orders, type] : {std::pair{1, 1}, {9, 1}, {10, 1}, {5, 2}}) {
        equips[orders] = std::make_shared<Equip>(Equip{.equipType = type, .orders = orders});
    }
    // Compared as text and descending, \"9\" comes before \"10\" and \"10\" before \"1\". The
    // entry with orders 5 has another type and is left out.
    EXPECT_THAT(column(equipBookEntries(equips, 1), "orders"), ElementsAre(9, 10, 1));
}

TEST(More, TheSwitchesActAtOnceAndAreRememberedByTheNextRun) {
    World world;
    world.server.addDemoPlayer();
    {
        Driver player(world);
        player.goHome();
        player.choosePicture("moreBtn");
        EXPECT_TRUE(player.sees("Version:1.0.17/100/100000021"));
        EXPECT_FALSE(player.seesPicture("vdCenterBtn"));
        // Takes away the sounds made on the way here, so that the check below sees those of the
        // switches alone.
        player.takeSounds();
        for (const auto& toggle : player.all<ToggleSwitch>()) player.tap(*toggle);
        EXPECT_THAT(player.takeSounds(), testing::IsEmpty());
        EXPECT_EQ(player.music(), "");
    }
    Driver player(world);
    player.goHome();
    EXPECT_EQ(player.music(), "");
    // The channel is set before the screen opens, where it decides whether vdCenterBtn appears.
    GlobalVars::ins().currentPlatform = PlatformConst::MARKET_CHANNEL_B;
    player.choosePicture("moreBtn");
    EXPECT_TRUE(player.seesPicture("vdCenterBtn"));
    for (const auto& toggle : player.all<ToggleSwitch>()) player.tap(*toggle);
    // Nothing was taken earlier in this run, so the two clicks also show that opening the screen
    // while muted made no sound.
    EXPECT_THAT(player.takeSounds(), ElementsAre("click", "click"));
    EXPECT_EQ(player.music(), "yh");
}

TEST(More, AHandbookPageAsksOnceAndUnlocksOnlyWhatTheServerNames) {
    DemoPlayer player;
    const auto weapons = equipBookEntries(DicManager::ins().allEquips(), 1);
    player.peer().answer("listUserEquipHandBook", amf::Value::array({amf::Value::map({{"equipId", weapons[1]["id"]}}),
                                                                     amf::Value::map({{"equipId", 5}})}));
    player.choosePicture("moreBtn");
    player.choosePicture("bookBtn_more");
    // The return to the first tab must be served from what its first visit fetched.
    for (const char* tab : {"武 器", "忍 者", "武 器"}) player.choose(tab);
    EXPECT_EQ(player.peer().calls("listUserEquipHandBook").size(), 1U);
    // One weapon was named by the server, so one lock fewer than there are weapons remains.
    EXPECT_EQ(std::ranges::count(player.pictures(), "lock"), std::ssize(weapons) - 1);

    const auto tiles = player.all<BookListItemRenderer>();
    // The locked tile goes first, so that no dialog from the unlocked one can be mistaken for its
    // own.
    for (const int index : {0, 1}) {
        player.tap(*tiles[index]);
        player.settle();
        EXPECT_EQ(player.sees("确定"), index == 1);
    }
}

TEST(More, TheStatisticsFillTheirRecordWhenItArrives) {
    DemoPlayer player;
    player.peer().hold("userInfo");
    player.tap(150, 80);
    // While the call is held the panel shows what the client already knows, and the rate has a
    // label but no number.
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"姓名:岚下客", "元宝:5000", "胜率:"}));
    player.peer().answer("userInfo",
                         amf::Value::map({{"userRelateInfo", UserRelateInfo{.pveFightCount = 50, .pveWinCount = 29}}}));
    player.peer().release("userInfo");
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"战斗场次:50", "胜利:29", "胜率:58%"}));
}

} // namespace
} // namespace kordane
