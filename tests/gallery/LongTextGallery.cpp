/*
 * Walks the client through its screens with names, titles, notices, awards and typed texts of
 * great length, and pictures how they are laid out. The texts get in by several ways: the server's
 * books are edited before the login, an answer is altered or replaced at the peer, a record held
 * by GameModel is changed directly, or keys are typed into a field. Whichever way a scene takes,
 * the text has to be in place before the step that loads or shows it, so the scripting comes ahead
 * of the taps that depend on it.
 */
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/consts/ItemConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "foundation/vos/bean/UserDTO.h"
#include "foundation/vos/dic/AlertNotice.h"
#include "foundation/vos/dic/PvpAward.h"
#include "foundation/vos/dic/RechargeItem.h"
#include "foundation/vos/dic/SysNotice.h"
#include "foundation/vos/model/UserSysAward.h"
#include "gallery/Gallery.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/pvp/ArenaPlayer.h"
#include "platform/controls/TextInput.h"
#include "support/client/Battlefield.h"
#include "support/client/Pupil.h"

namespace kordane {
namespace {

/// Names of twelve characters, the most the server takes, as they come pasted from a phone.
constexpr std::array<const char*, 4> LONG_NAMES{"疾风😀忍者🥷之王🔥𠀋𪚥村",
                                                "🔥影刃👑霜月夜鹭𪚥🥷🇨🇳", "月光下的忍者🌙不死鸟𠀋✨",
                                                "👨‍👩‍👧岚谷村的守护者"};

using Names = std::vector<std::string>;

// Records are changed through their pointers, so the caller's list shows the new names even if the
// result is dropped. The demo player's own record is passed over, which needs userBase to be
// loaded, and it uses up no name. The names are handed out in turn and start again when they run
// out: with three names, five other players get numbers 0, 1, 2, 0, 1. The list of names must not
// be empty, as the remainder would divide by zero.
template <class Record>
RefList<Record> renamed(RefList<Record> players, const Names& names) {
    size_t next = 0;
    for (const auto& player : players) {
        if (player->userId != GameModel::ins().userBase()->userId) player->name = names[next++ % names.size()];
    }
    return players;
}

/// Twelve characters as the server counts them, with a family of three and a flag, each a sequence of several.
constexpr const char* SEQUENCE_NAME = "👨‍👩‍👧岚谷🇨🇳守护者";
/// Twelve plain characters, which have room to be drawn at their size.
const Names PLAIN_NAMES{"疾风忍者之王岚谷村守护者", "影刃霜月夜鹭月光下的忍者", "不死鸟的传人岚下村第一刀"};

/// The demo player, named at length, among other players so named.
struct LongNamedPlayer : ArenaPlayer {
    // By default the player takes the first long name, and the others share the remaining three.
    explicit LongNamedPlayer(std::string ownName = LONG_NAMES[0],
                             Names others = Names(LONG_NAMES.begin() + 1, LONG_NAMES.end()))
        : ArenaPlayer([ownName](localserver::Player& books) {
              // The heroes gain 150 levels so that the arena fight can be won, and the hint counts
              // as unseen so that a scene can picture it.
              books.name = ownName;
              books.sawArenaHint = false;
              for (const auto& hero : books.heroes) hero->level += 150;
          }) {
        // The friends and partners of the start are at hand already; later loads are renamed on their way.
        renamed(GameModel::ins().friendList(), others);
        renamed(GameModel::ins().allPartners(), others);
        // Both answers hold their players under pvpDTOs. The names are captured by value, since
        // the alteration runs at later calls, when the constructor's parameters are gone.
        for (const char* listed : {"enterPvp", "allTopRankList"}) {
            peer().alter(listed, [others](amf::Value& answer) {
                answer.set("pvpDTOs", renamed(answer["pvpDTOs"].list<PvpDTO>(), others));
            });
        }
        // This answer is the bare list, so it is replaced whole; the three below wrap theirs in a
        // friends field.
        peer().alter("getFriends", [others](amf::Value& answer) { answer = renamed(answer.list<UserDTO>(), others); });
        for (const char* listed : {"getFriendRequest", "getFriendRecommendation", "searchFriend"}) {
            peer().alter(listed, [others](amf::Value& answer) {
                answer.set("friends", renamed(answer["friends"].list<UserDTO>(), others));
            });
        }
    }
};

TEST(Gallery, LongNames) {
    LongNamedPlayer player;
    snap(player, "names-home");
    player.choosePicture("moreBtn");
    player.choosePicture("relateInfoBtn_more");
    snap(player, "names-statistics");
    player.closePopUps();
    player.tap(80, 900);
    player.settle();

    player.choosePicture("friendBtn");
    // The player's own friends come last, which leaves their tab open for the add-friend step
    // below.
    for (const auto& [tab, name] :
         {std::pair{"好友请求", "requests"}, {"好友推荐", "recommended"}, {"我的好友", "mine"}}) {
        player.choose(tab);
        snap(player, std::string("names-friends-") + name);
    }
    player.choose("添加好友");
    player.tap(*player.find<TextInput>());
    // Whoever the search finds is renamed as well, because the player alters searchFriend.
    player.type("1050");
    player.choose("查找");
    snap(player, "names-friends-search");
    player.closePopUps();
}

TEST(Gallery, LongNamesInTheArena) {
    LongNamedPlayer player;
    player.enterArena();
    snap(player, "names-arena-hint");
    // The hint is up on this visit, as the books say it was not seen; the tap sends it away before
    // the arena itself is pictured.
    player.tap(320, 100);
    player.settle();
    snap(player, "names-arena");
    player.choosePicture("topListBtn");
    snap(player, "names-arena-top-list");
    player.tap(140, 170);
    player.settle();
    snap(player, "names-arena-line-up");
    player.closePopUps();

    player.tap(*player.tile(false));
    player.settle();
    snap(player, "names-partner-choice");
    startFight(player);
    // An ASSERT leaves the test at once if no result comes in time, as the rank swap cannot be
    // reached without one.
    ASSERT_TRUE(player.reachResult(10min));
    player.choose("确定");
    player.wait(2s);
    snap(player, "names-arena-rank-swap");
}

TEST(Gallery, NamesOfSequencesAndPlainNames) {
    const Names sequences{SEQUENCE_NAME, "🇯🇵岚下村👨‍👩‍👧第一",
                          "🏳️‍🌈月光下的忍者🇨🇳"};
    // The first name goes to the demo player and the other two alternate among the rest. A new
    // player is built in each pass, because the names are fixed at construction, and the tag keeps
    // the pictures apart, as in names-plain-home.
    for (const auto& [names, tag] : {std::pair{sequences, "sequences"}, {PLAIN_NAMES, "plain"}}) {
        LongNamedPlayer player(names.front(), Names(names.begin() + 1, names.end()));
        snap(player, std::string("names-") + tag + "-home");
        player.choosePicture("moreBtn");
        player.choosePicture("relateInfoBtn_more");
        snap(player, std::string("names-") + tag + "-statistics");
        player.closePopUps();
        player.tap(80, 900);
        player.settle();
        player.choosePicture("friendBtn");
        snap(player, std::string("names-") + tag + "-friends");
        player.closePopUps();
        player.enterArena();
        player.tap(320, 100);
        player.settle();
        snap(player, std::string("names-") + tag + "-arena");
    }
}

TEST(Gallery, LongNamesAfterAFight) {
    Battlefield player;
    // The partner is renamed and made the current one before the fight is shown, so that the end
    // of the fight finds it so. front() needs the start to have brought at least one partner.
    auto partner = GameModel::ins().allPartners().front();
    partner->name = LONG_NAMES[1];
    partner->relationshipType = 5;
    FightDataCenter::ins().currentPartner = partner;
    player.show(staged::record());
    ASSERT_TRUE(player.reachResult(2min));
    player.choose("确定");
    player.settle();
    snap(player, "names-add-partner");
}

TEST(Gallery, LongTaskTitles) {
    DemoPlayer player;
    player.peer().alter("listSysAwards", [](amf::Value& answer) {
        // The list is const but its records are not: the titles are changed through the pointers,
        // and the list is then put back as the answer. at() throws if fewer than two tasks come.
        const auto tasks = answer.list<UserSysAward>();
        // One that can be claimed, beside its stamp, and one that cannot be yet.
        tasks.at(0)->sysAward->title = "连续七天登录岚下村即可领取的豪华大礼包";
        tasks.at(1)->sysAward->title = "击败群岚会战排行榜前十名的全部忍者就能领取";
        tasks.at(1)->isCanAward = 0;
        answer = tasks;
    });
    player.choosePicture("infoRoomBtnUp");
    snap(player, "long-task-titles");
}

/// Claims a gift code in the info room, so that its awards are shown.
void claimGiftCode(DemoPlayer& player) {
    // The field is tapped before typing so that it gets the keys. A caller must have scripted
    // acquireUserActivity by now, since the claim goes out with the last button, and the pictures
    // are left to the caller.
    player.choosePicture("infoRoomBtnUp");
    player.choose("兑换礼包");
    player.tap(*player.find<TextInput>());
    player.type("KORDANE");
    player.choose("领取");
}

TEST(Gallery, AwardRowOfSix) {
    DemoPlayer player;
    player.peer().alter("acquireUserActivity", [](amf::Value& answer) {
        // The three below are appended to the awards the server itself gives, so the length of the
        // row hangs on both.
        auto awards = answer["awardItems"].list<AwardItem>();
        for (const auto& [group, count, name] : {std::tuple{ItemConst::ITEM_MONEY_GOLD, 5000U, "金币"},
                                                 {ItemConst::ITEM_ENERGY, 20U, "精力"},
                                                 {ItemConst::ITEM_EXP, 800U, "经验"}}) {
            awards.push_back(
                std::make_shared<AwardItem>(AwardItem{.name = name, .groupId = Number(group), .displayCount = count}));
        }
        answer.set("awardItems", awards);
    });
    claimGiftCode(player);
    snap(player, "award-row-of-six");
    player.wheel({320, 480}, -3);
    player.settle();
    snap(player, "award-row-of-six-scrolled");
}

TEST(Gallery, LongAwardNames) {
    DemoPlayer player;
    player.peer().alter("acquireUserActivity", [](amf::Value& answer) {
        // Starts from an empty list, unlike the row of six, so the server's own awards are dropped
        // and exactly three are shown: two long ones and a short one beside them.
        RefList<AwardItem> awards;
        for (const auto& [group, name] : {std::pair{ItemConst::ITEM_MONEY_GOLD, "10000000金币大礼包"},
                                          {ItemConst::ITEM_ENERGY, "8888888精力大礼包"},
                                          {ItemConst::ITEM_EXP, "经验"}}) {
            awards.push_back(
                std::make_shared<AwardItem>(AwardItem{.name = name, .groupId = Number(group), .displayCount = 8}));
        }
        answer.set("awardItems", awards);
    });
    claimGiftCode(player);
    snap(player, "award-long-names");
}

/// What a server may send where it has a sentence to say, far longer than the fixtures' own.
constexpr const char* LONG_NOTICE =
    "🎉本周末全服双倍经验！凡在周六周日登录岚下村的忍者，每通关一个副本都可额外获得一枚🔥火之徽章，"
    "集齐十枚即可在传达室兑换限定忍者“月影”一名，数量有限先到先得✨";
// Serves as the title of an alert, a task's description and the text of arena rules, so a change
// here alters several pictures.
constexpr const char* LONG_TITLE = "🎊岚下村三周年庆典暨新版本“影之试炼”全服开放公告🎊";
// Given as the fault of both the gift claim and the creation of a user.
constexpr const char* LONG_FAULT = "E:您的账号今日兑换礼包的次数已经达到上限🙏请明天再来，或联系客服获取更多帮助😀谢谢";

TEST(Gallery, LongNotices) {
    // The world is built by hand here, because both lists of notices have to be scripted before
    // the login and the entry into the game.
    World world;
    world.server.addDemoPlayer();
    Driver player(world);
    player.peer().answer("listSystemNotice",
                         RefList<SysNotice>{std::make_shared<SysNotice>(SysNotice{.notice = LONG_NOTICE})});
    // answer() gives a whole reply in the server's place, where alter() edits the server's own. A
    // very long alert stands beside one with a single character each for title and content.
    player.peer().answer(
        "listAlertNotice",
        RefList<AlertNotice>{std::make_shared<AlertNotice>(
                                 AlertNotice{.title = LONG_TITLE, .time = "2026-12-29 10:00", .content = LONG_NOTICE}),
                             std::make_shared<AlertNotice>(AlertNotice{.title = "短", .content = "好"})});
    player.logIn();
    player.enterGame();
    player.settle();
    snap(player, "long-notices");
    player.closePopUps();
    player.wait(4s);
    snap(player, "long-notice-bar");
}

TEST(Gallery, LongTextsInTheInfoRoom) {
    DemoPlayer player;
    player.peer().alter("listSysAwards", [](amf::Value& answer) {
        const auto tasks = answer.list<UserSysAward>();
        tasks.at(0)->sysAward->description = LONG_NOTICE;
        tasks.at(1)->sysAward->description = LONG_TITLE;
        tasks.at(1)->isCanAward = 0;
        answer = tasks;
    });
    // Kept in a variable because the same call is made to fail first; it is put in place once the
    // fault has been pictured.
    const auto withLongNames = [](amf::Value& answer) {
        auto awards = answer["awardItems"].list<AwardItem>();
        for (const char* name : {"🎁岚下村三周年庆典豪华大礼包", "👑限定忍者“月影”的魂魄碎片"}) {
            awards.push_back(std::make_shared<AwardItem>(
                AwardItem{.name = name, .groupId = Number(ItemConst::ITEM_GIFT), .displayCount = 2}));
        }
        answer.set("awardItems", awards);
    };
    player.choosePicture("infoRoomBtnUp");
    snap(player, "long-task-descriptions");
    player.choose("兑换礼包");
    player.tap(*player.find<TextInput>());
    player.type("KORDANE😀🎉🔥👨‍👩‍👧🇨🇳ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    snap(player, "long-gift-code-typed");
    player.peer().fault("acquireUserActivity", LONG_FAULT);
    player.choose("领取");
    snap(player, "long-fault-tip");
    player.peer().alter("acquireUserActivity", withLongNames);
    player.tap(*player.find<TextInput>());
    player.key(EditKey::Home);
    // Home and then Delete empties the field from the front. A hundred is more than enough: the
    // text typed above has 48 signs, and 81 bytes even when counted in UTF-8.
    for (int i = 0; i < 100; ++i) player.key(EditKey::Delete);
    player.type("KORDANE");
    player.choose("领取");
    snap(player, "long-award-names");
    player.wheel({320, 480}, -3);
    player.settle();
    snap(player, "long-award-names-scrolled");
}

TEST(Gallery, LongTextsInTheArena) {
    ArenaPlayer player;
    player.peer().alter("listAwardRule", [](amf::Value& answer) {
        const auto rules = answer.list<PvpAward>();
        for (const auto& rule : rules) rule->description = LONG_TITLE;
        // Overwrites what the loop has just set, so it must come after it. at() throws if there
        // are fewer than two rules.
        rules.at(1)->description = LONG_NOTICE;
        answer = rules;
    });
    player.peer().alter("allTopRankList", [](amf::Value& answer) {
        const auto rows = answer["pvpDTOs"].list<PvpDTO>();
        for (const auto& row : rows) {
            // A row may come without an award, so the pointer is tested before the box is renamed.
            if (row->pvpRankAward) row->pvpRankAward->boxName = "🎁第三届群岚会战冠军专属的黄金宝箱";
        }
        answer.set("pvpDTOs", rows);
    });
    player.enterArena();
    player.choose("领奖规则");
    snap(player, "long-arena-rules");
    player.closePopUps();
    player.choosePicture("topListBtn");
    player.tap(395, 170);
    // A single step follows the tap, not settle, so the tip is pictured right after it opens.
    player.step();
    snap(player, "long-box-tip");
}

TEST(Gallery, LongTextsOfTheShop) {
    DemoPlayer player;
    player.peer().alter("listRechargeItem", [](amf::Value& answer) {
        const auto items = answer["rechargeItems"].list<RechargeItem>();
        for (const auto& item : items) item->description = LONG_NOTICE;
        answer.set("rechargeItems", items);
        answer.set("isFirstPay", false);
    });
    player.choosePicture("shopBtn");
    player.choose("充值");
    snap(player, "long-recharge-rows");
}

TEST(Gallery, LongDailyLoginTip) {
    World world;
    world.server.edit(world.server.addDemoPlayer(), [&](localserver::Player& books) {
        books.loginStreak = 2;
        // Days are counted whole from the epoch, at 86,400,000 ms each. If the server's clock
        // reads 259,200,000, today is day 3 and the last award falls on day 2, so the streak of
        // two reaches up to yesterday and today's award is still due.
        books.lastLoginAwardDay = static_cast<int>(world.server.nowMs() / 86'400'000) - 1;
    });
    Driver player(world);
    // With no alerts to show, no popup of theirs can lie over the tip.
    player.peer().answer("listAlertNotice", {});
    player.peer().alter("listDailyLogin", [](amf::Value& answer) {
        answer.set("dailyAward", 0);
        answer.set("dailyAwardDesc", "🎁限定忍者“月影”一名、水晶五百颗与金币十万枚");
    });
    player.logIn();
    player.enterGame();
    player.wait(2s);
    snap(player, "long-daily-login-tip");
}

TEST(Gallery, LongTypedTexts) {
    DemoPlayer player;
    player.choosePicture("friendBtn");
    player.choose("添加好友");
    player.tap(*player.find<TextInput>());
    // Thirty-five signs: twenty digits, three emoji, a family, a flag and ten ideographs. The
    // first picture shows what the field keeps of them, the second what the search makes of it.
    player.type("12345678901234567890😀🎉🔥👨‍👩‍👧🇨🇳一二三四五六七八九十");
    snap(player, "long-friend-search-typed");
    player.choose("查找");
    snap(player, "long-friend-search");
}

TEST(Gallery, LongNameTyped) {
    World world;
    // The account has no player yet, which is why the story and the choice of a hero and a name
    // come first.
    world.server.addAccount();
    Pupil player(world);
    player.arrive();
    player.skipStory();
    player.choose("就选这位");
    player.tap(*player.find<TextInput>());
    player.key(EditKey::End);
    // The caret went to the end first, since Backspace removes what stands before it. Twenty is
    // more than the twelve characters a name may have, and the spare ones find the field empty.
    for (int i = 0; i < 20; ++i) player.key(EditKey::Backspace);
    // Past the most the server takes: the field keeps the first twelve characters, as the server counts them.
    player.type(PLAIN_NAMES.front() + "疾风");
    snap(player, "long-name-plain-typed");
    for (int i = 0; i < 20; ++i) player.key(EditKey::Backspace);
    // The sequence name alone reaches the limit: five code points for the family, two for the flag
    // and five ideographs make twelve. So the field is full before the second name begins.
    player.type(std::string(SEQUENCE_NAME) + "疾风😀忍者🥷之王🔥𠀋𪚥村");
    snap(player, "long-name-typed");
    // The creation is made to fail, so the client has the long fault to show instead of going on
    // into the game.
    player.peer().fault("createUser", LONG_FAULT);
    player.choose("踏上征途");
    snap(player, "long-name-refused");
}

} // namespace
} // namespace kordane
