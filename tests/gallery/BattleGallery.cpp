/*
 * Pictures fights from the choice of a partner to the result, using staged records for full
 * control and the local server's own fights where any course will do. A record is built first,
 * handed to the player with show, and then followed by waiting for a text, a lesson or the result.
 * Results must be closed before the next fight is shown in the same test.
 */
#include <gtest/gtest.h>

#include "foundation/consts/ItemConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "gallery/Gallery.h"
#include "module/fight/model/FightConst.h"
#include "module/fight/views/ChoosePartnerPanel.h"
#include "module/fight/views/FightLesson.h"
#include "support/client/Battlefield.h"

namespace kordane {

namespace {

using staged::ENEMY;

// The first hero and the first equipment of the dictionary serve as awards, so their ids exist
// whatever the data holds, as long as neither table is empty. Callers chain further set calls on
// the returned value to change the outcome, as the lost fight does with winside.
amf::Value rewardedFight(const RefList<Action>& actions = {}) {
    const Number heroId = DicManager::ins().allHeros().begin()->first;
    const Number equipId = DicManager::ins().allEquips().begin()->first;
    return staged::record(actions)
        .set("goldMoney", 1250)
        .set("exp", 60)
        .set("awards", std::vector<AwardItem>{{.groupId = ItemConst::ITEM_HERO, .itemId = heroId},
                                              {.groupId = ItemConst::ITEM_EQUIP, .itemId = equipId}});
}

/// One of the jutsus of a hero of the staged line-up, with the effect that the dictionary gives it.
Ref<Action> ownJutsu(uint32_t actor, int Hero::*kind, const std::vector<Target>& targets) {
    const DicManager& dic = DicManager::ins();
    // Actors count from 1 and the list from 0, so actor 8 is the entry at index 7. The member
    // pointer then picks which of that hero's jutsus is looked up.
    const auto hero = dic.getHero(staged::record()["actFightRoles"].list<FightRole>().at(actor - 1)->roleId);
    const auto jutsu = dic.getJutsuById((*hero).*kind);
    return staged::action(actor, jutsu->id, targets, toInt(jutsu->jutsuEffectId));
}

TEST(Gallery, Battle) {
    Battlefield player;
    make<ChoosePartnerPanel>(Callback<Ref<UserDTO>>())->open(40);
    player.settle();
    player.tap(*player.all<PartnerListItemRenderer>().at(1));
    snap(player, "battle-partner-choice");
    player.choose("选择卡牌");
    FightDataCenter::ins().currentPartner = GameModel::ins().allPartners().front();

    // In the blows that leave a target standing, hp and leftHp add up to 1000, as in 420 + 580 and
    // 786 + 214. The waits below look for 420 and 786 on the screen, so a changed damage has to be
    // changed there too.
    player.show(rewardedFight({
        ownJutsu(8, &Hero::leadJutsuId,
                 {{.key = 1, .leftHp = 1000}, {.key = 2, .leftHp = 1000}, {.key = 3, .leftHp = 1000}}),
        ownJutsu(4, &Hero::actJutsuId,
                 {{.key = ENEMY + 1, .hp = 420, .leftHp = 580},
                  {.key = ENEMY + 2, .hp = 1000},
                  {.key = ENEMY + 3, .miss = true},
                  {.key = ENEMY + 4, .hp = 385, .leftHp = 615}}),
        staged::action(ENEMY + 4, 0, {{.key = 4, .hp = 786, .leftHp = 214, .critical = true}}),
    }));
    player.wait(1.7s);
    snap(player, "battle-intro");
    player.waitUntil([&] { return player.sees("420"); }, 15s);
    player.step(4);
    snap(player, "battle-jutsu");
    player.waitUntil([&] { return player.sees("786"); });
    player.step(10);
    snap(player, "battle-critical");
    player.reachResult();
    snap(player, "battle-win");
    player.choose("确定");
    player.settle();
    snap(player, "battle-add-partner");
}

TEST(Gallery, BattleResults) {
    Battlefield player;
    UserBase raised = *GameModel::ins().userBase();
    // Takes the level that the second gate in the dictionary asks for. The edits go to a copy, so
    // the model still holds the old values for comparison when the record arrives.
    raised.level = std::next(DicManager::ins().allPves().begin())->second->useLevel;
    raised.maxEnergy += 2;
    raised.maxFriendCount += 1;
    player.show(rewardedFight().set("star", 2).set("userBase", raised));
    player.reachResult();
    snap(player, "battle-level-up");
    player.choose("确定");

    // This flag is global and outlives the fight, so it is set before the arena fight is shown and
    // cleared again before the lost fight, which is no arena fight.
    GlobalVars::ins().isPvP = true;
    player.show(player.server.arenaFight(1001, 1100, 1).set("goldMoney", 12000).set("exp", 120).set("repute", 15));
    player.reachResult(2min);
    snap(player, "battle-win-arena");
    player.choose("确定");
    GlobalVars::ins().isPvP = false;

    player.show(rewardedFight().set("winside", 2).set("star", -2).set("back_energy", 5));
    player.reachResult();
    snap(player, "battle-lose");
}

TEST(Gallery, BattleLessons) {
    Battlefield player;
    for (const auto& [name, gateId] : {std::pair{"lanes", FightConst::GUIDE_PVE_ID1},
                                       {"support", FightConst::GUIDE_PVE_ID2},
                                       {"broken-lane", FightConst::GUIDE_PVE_ID3}}) {
        // The gate id is needed twice: the server makes the fight from it, and show is told which
        // gate the fight belongs to.
        player.show(player.server.gateFight(player.userId, toInt(gateId), 1), gateId);
        ASSERT_TRUE(player.waitUntil([&] { return player.find<FightLesson>() != nullptr; }, 60s));
        player.wait(1s);
        snap(player, std::string("battle-lesson-") + name);
    }
}

} // namespace

} // namespace kordane
