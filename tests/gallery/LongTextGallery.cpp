#include <array>
#include <tuple>

#include <gtest/gtest.h>

#include "foundation/consts/ItemConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "foundation/vos/bean/UserDTO.h"
#include "foundation/vos/model/UserSysAward.h"
#include "gallery/Gallery.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/pvp/ArenaPlayer.h"
#include "platform/controls/TextInput.h"
#include "support/client/Battlefield.h"

namespace kordane {
namespace {

/// Names of twelve characters, the most the server takes, as they come pasted from a phone.
constexpr std::array<const char*, 4> LONG_NAMES{"疾风😀忍者🥷之王🔥𠀋𪚥村",
                                                "🔥火影👑宇智波鼬𪚥🥷🇨🇳", "月光下的忍者🌙不死鸟𠀋✨",
                                                "👨‍👩‍👧木叶村的守护者"};

template <class Record>
RefList<Record> renamed(RefList<Record> players) {
    size_t next = 0;
    for (const auto& player : players) {
        if (player->userId != GameModel::ins().userBase()->userId) {
            player->name = LONG_NAMES[1 + next++ % (LONG_NAMES.size() - 1)];
        }
    }
    return players;
}

/// The demo player, named at length, among other players so named.
struct LongNamedPlayer : ArenaPlayer {
    LongNamedPlayer()
        : ArenaPlayer([](localserver::Player& books) {
              books.name = LONG_NAMES[0];
              books.sawArenaHint = false;
              for (const auto& hero : books.heroes) hero->level += 150;
          }) {
        // The friends and partners of the start are at hand already; later loads are renamed on their way.
        renamed(GameModel::ins().friendList());
        renamed(GameModel::ins().allPartners());
        for (const char* listed : {"enterPvp", "allTopRankList"}) {
            peer().alter(listed,
                         [](amf::Value& answer) { answer.set("pvpDTOs", renamed(answer["pvpDTOs"].list<PvpDTO>())); });
        }
        peer().alter("getFriends", [](amf::Value& answer) { answer = renamed(answer.list<UserDTO>()); });
        for (const char* listed : {"getFriendRequest", "getFriendRecommendation", "searchFriend"}) {
            peer().alter(listed,
                         [](amf::Value& answer) { answer.set("friends", renamed(answer["friends"].list<UserDTO>())); });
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
    for (const auto& [tab, name] :
         {std::pair{"好友请求", "requests"}, {"好友推荐", "recommended"}, {"我的好友", "mine"}}) {
        player.choose(tab);
        snap(player, std::string("names-friends-") + name);
    }
    player.choose("添加好友");
    player.tap(*player.find<TextInput>());
    player.type("1050");
    player.choose("查找");
    snap(player, "names-friends-search");
    player.closePopUps();
}

TEST(Gallery, LongNamesInTheArena) {
    LongNamedPlayer player;
    player.enterArena();
    snap(player, "names-arena-hint");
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
    ASSERT_TRUE(player.reachResult(10min));
    player.choose("确定");
    player.wait(2s);
    snap(player, "names-arena-rank-swap");
}

TEST(Gallery, LongNamesAfterAFight) {
    Battlefield player;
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

TEST(Gallery, AwardRowOfSix) {
    DemoPlayer player;
    player.peer().alter("acquireUserActivity", [](amf::Value& answer) {
        auto awards = answer["awardItems"].list<AwardItem>();
        for (const auto& [group, count, name] : {std::tuple{ItemConst::ITEM_MONEY_GOLD, 5000U, "金币"},
                                                 {ItemConst::ITEM_ENERGY, 20U, "精力"},
                                                 {ItemConst::ITEM_EXP, 800U, "经验"}}) {
            awards.push_back(
                std::make_shared<AwardItem>(AwardItem{.name = name, .groupId = Number(group), .displayCount = count}));
        }
        answer.set("awardItems", awards);
    });
    player.choosePicture("infoRoomBtnUp");
    player.choose("兑换礼包");
    player.tap(*player.find<TextInput>());
    player.type("KORDANE");
    player.choose("领取");
    snap(player, "award-row-of-six");
    player.wheel({320, 480}, -3);
    player.settle();
    snap(player, "award-row-of-six-scrolled");
}

} // namespace
} // namespace kordane
