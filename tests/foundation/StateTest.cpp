/*
 * Pins down how the client's model takes in fetched lists, awards and changes of value, and which
 * events it sends, in which order. The fixture writes down the names of the events it listens to,
 * and events() hands them over and empties the list, so a check sees only what came since the last
 * look. Many tests therefore call events() once after their setup to drop what the setup sent. The
 * last tests cover rules on top of that state: the dictionary, the growth of heroes and prices.
 */
#include <climits>

#include <gmock/gmock.h>

#include "foundation/consts/ItemConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/AccountUtil.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/utils/IBalanceAlert.h"
#include "foundation/utils/Prices.h"

namespace kordane {

namespace {

using testing::ElementsAre;

// Moves a record written in place into shared ownership, the form in which the model's lists hold
// records.
template <class T>
Ref<T> shared(T record) {
    return std::make_shared<T>(std::move(record));
}

// Reads one field of each record through a member pointer, so that a list can be compared by its
// ids or numbers in order.
template <class T, class Field>
std::vector<Field> column(const RefList<T>& list, Field T::*field) {
    std::vector<Field> values;
    for (const Ref<T>& record : list) values.push_back((*record).*field);
    return values;
}

class State : public testing::Test {
protected:
    State() {
        note(GameEvent::USER_DATA_UPDATED, GameEvent::ALL_HEROS_CHANGED, GameEvent::FIGHT_HEROS_CHANGED,
             GameEvent::REST_HEROS_CHANGED, GameEvent::FIGHT_HEROS_POS_CHANGED, GameEvent::HAS_NEW_HERO,
             GameEvent::HAS_NEW_EQUIP, GameEvent::EQUIP_CHANGED, GameEvent::SOUL_CHANGED, GameEvent::STORAGE_CHANGED,
             GameEvent::SHOW_RECHARGE);
    }

    // Registers one listener for each event given. The registrations belong to `listener` and end
    // with it.
    template <class... Types>
    void note(Types... types) {
        (listener.listen(EventBus::ins(), types, [this, name = types.name] { sent.push_back(name); }), ...);
    }

    /// What was sent since the last look.
    std::vector<std::string_view> events() { return std::exchange(sent, {}); }

    // `count` ends up in displayCount, from which the amount of a money award is taken; the other
    // awards carry a record in `obj`.
    static Ref<AwardItem> award(int group, amf::Value granted, uint32_t count = 1) {
        return shared(
            AwardItem{.groupId = static_cast<Number>(group), .obj = std::move(granted), .displayCount = count});
    }

    // The ids run upwards from firstId: players(1, 12, 1) makes the players 1 to 12.
    static RefList<UserDTO> players(int firstId, int count, int relationship) {
        RefList<UserDTO> list;
        for (int i = 0; i < count; ++i)
            list.push_back(shared(UserDTO{.userId = firstId + i, .relationshipType = relationship}));
        return list;
    }

    Scope scope;
    GameModel& model = GameModel::ins();
    std::vector<std::string_view> sent;
    // Declared last and so destroyed first: the listeners are gone before the vector they write
    // to.
    Owner listener;
};

TEST_F(State, ThePlayerRecordStaysOneObject) {
    const auto first = shared(UserBase{.level = 1});
    // The first record becomes the model's object. Later ones are copied into it, so whoever holds
    // the pointer sees the new values; a null or the object itself must leave them intact.
    model.setUserBase(first);
    model.setUserBase(shared(UserBase{.name = "小明", .level = 12}));
    model.setUserBase(nullptr);
    model.setUserBase(model.userBase());
    EXPECT_EQ(model.userBase(), first);
    EXPECT_EQ(first->level, 12);
    EXPECT_EQ(first->name, "小明");
    // Four calls are made, and only three of them announce a change.
    EXPECT_EQ(events().size(), 3U);
}

TEST_F(State, TheLineUpStartsWithTheCaptain) {
    const auto hero = [](Number id, int position) {
        // Position 0 stands for a resting hero. The offsets of 100 and 200 keep the three kinds of
        // id apart, so a mix-up shows in the results.
        return shared(
            UserHero{.id = id, .heroId = id + 100, .classId = id + 200, .position = position, .isUsed = position > 0});
    };
    model.initAllHeros({hero(9, 2), hero(10, 0)});
    // Kept from the first line-up to show that the slot objects are reused: after the second one
    // this same slot holds hero 2.
    const Ref<FightHeroPosData> firstSlot = model.fightHeroPos()[0];
    events();

    model.initAllHeros({hero(1, 3), hero(2, 8), hero(3, 0), hero(4, 1)});
    EXPECT_THAT(events(),
                ElementsAre("fightHerosChanged", "restHerosChanged", "fightHerosPosChanged", "allHerosChanged"));
    // Hero 2 at position 8 comes first as the captain; the others follow by position, 4 at 1 and
    // then 1 at 3.
    EXPECT_THAT(column(model.getFightHeros(), &UserHero::id), ElementsAre(2, 4, 1));
    EXPECT_THAT(column(model.getRestHeros(), &UserHero::id), ElementsAre(3));
    EXPECT_THAT(model.fightHeroClassIds(), ElementsAre(202, 204, 201));
    EXPECT_EQ(GlobalVars::ins().leadHeroId, 102);
    EXPECT_EQ(firstSlot->targetHero->id, 2);

    model.getFightHeroById(1)->isUsed = 0;
    model.updateFightHeros();
    EXPECT_THAT(events(),
                ElementsAre("fightHerosPosChanged", "allHerosChanged", "restHerosChanged", "fightHerosChanged"));
    // Slots follow the order of the line-up and not the positions, so hero 1, the third in line,
    // leaves the slot with index 2 empty.
    EXPECT_FALSE(model.fightHeroPos().at(2)->targetHero);
    // Only resting heroes are counted: hero 1 has just been taken out of the line-up, while hero 2
    // still fights.
    EXPECT_EQ(model.getHeroCountByItemIdAndStage(101, 0), 1);
    EXPECT_EQ(model.getHeroCountByItemIdAndStage(102, 0), 0);

    model.removeHeros(model.getRestHeros());
    EXPECT_THAT(events(), ElementsAre("allHerosChanged"));
    EXPECT_THAT(column(model.getAllHeros(), &UserHero::id), ElementsAre(2, 4));
}

TEST_F(State, EquipmentIsKeptOnlyOnceItsListIsFetched) {
    // Before the list of this type is fetched, a new piece is announced but not stored, so
    // clothes() stays null.
    model.addEquip(shared(UserEquip{.id = 1, .equipType = 2}));
    EXPECT_FALSE(model.clothes());
    EXPECT_THAT(events(), ElementsAre("hasNewEquip"));

    model.setLoadingEquips(2, true);
    // An empty list counts as fetched too. It also clears the loading flag, and from here on
    // pieces of this type are kept.
    model.setEquips(2, {});
    EXPECT_FALSE(model.isLoadingEquips(2));
    const auto coat = shared(UserEquip{.id = 2, .equipType = 2});
    model.addEquip(coat);
    model.updateEquip(shared(UserEquip{.id = 2, .equipType = 2, .level = 5}));
    // The type does not match the stored piece, so the update is ignored and the level stays 5.
    model.updateEquip(shared(UserEquip{.id = 2, .equipType = 9, .level = 6}));
    EXPECT_EQ(model.getUserEquipById(2), coat);
    EXPECT_EQ(coat->level, 5);
    model.removeEquip(coat);
    EXPECT_FALSE(model.getUserEquipById(2));
    EXPECT_THAT(events(), ElementsAre("equipChanged", "equipChanged", "hasNewEquip", "equipChanged", "equipChanged"));
}

TEST_F(State, AwardedStacksTakeTheServersNewTotal) {
    model.setSouls({shared(UserSoul{.heroId = 1, .number = 5})});
    model.packList = {shared(UserPack{.itemId = 7, .number = 2, .obj = UserReborn{.itemId = 7, .number = 2}}),
                      shared(UserPack{.itemId = 8, .number = 1})};
    AwardUtil::getAwards({
        award(ItemConst::ITEM_SOUL, UserSoul{.heroId = 1, .number = 8}),
        award(ItemConst::ITEM_SOUL, UserSoul{.heroId = 2, .number = 1}),
        award(ItemConst::ITEM_REBORN, UserPack{.itemId = 7, .number = 6}),
        award(ItemConst::ITEM_PROPS, UserPack{.itemId = 8, .number = 3}),
        award(ItemConst::ITEM_PROPS, UserPack{.itemId = 9, .number = 4}),
    });
    // The number in an award is the new total and not an increase: 5 becomes 8, not 13. A stack
    // that was not there before goes to the front.
    EXPECT_THAT(column(model.souls(), &UserSoul::number), ElementsAre(1, 8));
    EXPECT_THAT(column(model.packList, &UserPack::number), ElementsAre(4, 6, 3));
    EXPECT_EQ(model.getPropsCountByItemId(7), 6);
}

TEST_F(State, AwardsAreGrantedInOrderUpToAMissingOne) {
    DicManager::ins().initDic(amf::Value::map({{"hero", std::vector{Hero{.id = 5}}}}));
    model.setUserBase(shared(UserBase{}));
    events();
    // The box and the soul without a record are passed over, but the null ends the round: the
    // equip behind it is not granted, so no hasNewEquip appears.
    AwardUtil::getAwards({award(ItemConst::ITEM_MONEY_GOLD, {}, 100),
                          award(ItemConst::ITEM_HERO, UserHero{.heroId = 5}), award(ItemConst::ITEM_HERO, UserHero{}),
                          award(ItemConst::ITEM_BOX, {}), award(ItemConst::ITEM_SOUL, "no record"), nullptr,
                          award(ItemConst::ITEM_EQUIP, UserEquip{})});
    // Each hero is announced on its own, while the changes of the lists are sent once for both.
    EXPECT_THAT(events(),
                ElementsAre("userDataUpdated", "hasNewHero", "hasNewHero", "allHerosChanged", "restHerosChanged"));
    EXPECT_EQ(model.userBase()->goldMoney, 100);
    EXPECT_TRUE(DicManager::ins().getHero(5)->owned);
}

TEST_F(State, ValueChangesStopAtTheirLimits) {
    const struct {
        int level, code, amount;
        int UserBase::*field;
        int expected;
    } cases[] = {
        {20, ItemConst::ITEM_MONEY_GAME, -80, &UserBase::gameMoney, 0},
        {20, ItemConst::ITEM_MONEY_GOLD, INT_MAX, &UserBase::goldMoney, INT_MAX},
        {20, ItemConst::ITEM_ENERGY, -5, &UserBase::energy, 45},
        {20, ItemConst::ITEM_REPUTE, 5, &UserBase::repute, 55},
        {20, ItemConst::ITEM_EXP, INT_MAX, &UserBase::curExp, 100},
        {100, ItemConst::ITEM_EXP, 30, &UserBase::curExp, 120},
        {20, ItemConst::ITEM_JUTSU, 30, &UserBase::curExp, 90},
    };
    for (const auto& each : cases) {
        // All cases write into the same record object, so each one sets the starting values again.
        model.setUserBase(shared(UserBase{.goldMoney = 50,
                                          .gameMoney = 50,
                                          .repute = 50,
                                          .level = each.level,
                                          .energy = 50,
                                          .curExp = 90,
                                          .nextExp = 100}));
        events();
        GUtil::userInfoUtil().changeUserInfo(each.code, each.amount);
        EXPECT_EQ((*model.userBase()).*each.field, each.expected) << each.code;
        EXPECT_THAT(events(), ElementsAre("userDataUpdated"));
    }
}

TEST_F(State, AShortageOfCrystalsOffersTheRecharge) {
    struct Alert : IBalanceAlert {
        // Confirms at once, so a recharge that hangs on the confirmation is offered within the
        // check.
        void show(const std::string& text, Callback<> onConfirm) override {
            texts.push_back(text);
            onConfirm();
        }
        std::vector<std::string> texts;
    };
    const auto& alert = Scope::install<IBalanceAlert, Alert>();
    model.setUserBase(shared(UserBase{.gameMoney = 119}));
    events();
    EXPECT_TRUE(AccountUtil::ins().checkGameMoney(119));
    // Having exactly the price is enough, but 119 falls short of 120. The false keeps the alert
    // from being shown; the same check without it shows the text.
    EXPECT_FALSE(AccountUtil::ins().checkGameMoney(120, false));
    EXPECT_FALSE(AccountUtil::ins().checkGameMoney(120));
    EXPECT_FALSE(AccountUtil::ins().checkGoldMoney(1));
    EXPECT_THAT(alert.texts, ElementsAre("水晶不足120个,现在去获取?", "金币不足"));
    // Two alerts were confirmed, but only the one for crystals leads to the recharge.
    EXPECT_THAT(events(), ElementsAre("showRecharge"));
}

TEST_F(State, ThePartnerOfferTakesTenFriendsThenRecommendations) {
    model.setFriendList(players(1, 12, 1));
    model.friendList()[0]->isUsedToday = true;
    RefList<UserDTO> recommended = players(100, 30, 5);
    recommended[0]->userId = 2; // a friend, recommended again
    model.setAllPartners(recommended);

    RefList<UserDTO>& offer = model.partnerToUseAry();
    EXPECT_THAT(column(offer, &UserDTO::userId),
                ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110));
    // Of the 30 recommended, the one who is already a friend is dropped and ten are in the offer,
    // which leaves 19.
    EXPECT_EQ(model.allPartners().size(), 19U);

    // Two are used up; a top-up appends without sorting, and a merge puts the friend forward.
    offer.front()->isUsedToday = true;
    // The offer is a reference to the model's own list, so these edits leave 18 partners in the
    // model. The top-up below brings back 20: friend 12 at index 18, then 111.
    offer.erase(offer.begin());
    offer.pop_back();
    model.prepareAndGetPartners();
    EXPECT_EQ(offer.at(18)->userId, 12);
    EXPECT_EQ(offer.at(19)->userId, 111);
    // Without new recommendations the lists are merged again, and the friends 3 to 12 move to the
    // front, which puts 12 at index 9.
    model.setAllPartners({});
    EXPECT_EQ(offer.size(), 20U);
    EXPECT_EQ(offer.at(9)->userId, 12);
}

TEST_F(State, TheDictionaryKeepsTheLastRowOfAnId) {
    DicManager& dic = DicManager::ins();
    dic.initDic(amf::Value::map({{"skills", std::vector{Skill{.id = 1}}}}));
    // Replaces the whole dictionary, so the skill from the first call can no longer be found. The
    // row without an id and the null row are passed over.
    dic.initDic(amf::Value::map(
        {{"hero", amf::Value::array({Hero{.id = 1, .name = "旧"}, Hero{.id = 1, .name = "新"}, Hero{}, nullptr})}}));
    EXPECT_EQ(dic.getHero(1)->name, "新");
    EXPECT_FALSE(dic.getHero(2));
    EXPECT_FALSE(dic.getHero(unset));
    EXPECT_FALSE(dic.getJiban(1));
}

TEST_F(State, AHeroAtItsCapIsRebornWhileItCanBe) {
    DicManager::ins().initDic(amf::Value::map({{"hero", std::vector{Hero{.id = 1, .isReborn = 1}, Hero{.id = 2}}},
                                               {"levelType", std::vector{LevelType{.id = 4, .maxLevel = 30}}}}));
    const auto step = [](Number heroId, int level, int stage) {
        // Level type 4 has its cap at level 30. Below it a hero is upgraded; at it, only one that
        // can be reborn and is below stage 3 goes on. Hero 3 has no row and gets no step.
        return nextGrowthStep({.heroId = heroId, .level = level, .levelTypeId = 4, .stage = stage});
    };
    EXPECT_EQ(step(1, 29, 3), GrowthStep::Upgrade);
    EXPECT_EQ(step(1, 30, 2), GrowthStep::Reborn);
    EXPECT_EQ(step(1, 30, 3), GrowthStep::None);
    EXPECT_EQ(step(2, 30, 1), GrowthStep::None);
    EXPECT_EQ(step(3, 30, 1), GrowthStep::None);
}

TEST_F(State, PricesRoundHalvesUpAndNeverWrap) {
    EXPECT_EQ(vipPrice(25), 25);
    model.setVip(shared(Vip{.level = 0, .shopDiscount = 500'000}));
    // The discount counts only from VIP level 1, and without a VIP record the full price holds as
    // well. Half of 25 is 12.5, which is rounded up to 13.
    EXPECT_EQ(vipPrice(25), 25);
    model.vip()->level = 1;
    EXPECT_EQ(vipPrice(25), 13);

    EXPECT_EQ(doublingPrice(10, 0), 10);
    EXPECT_EQ(doublingPrice(10, 3), 80);
    // Three doublings of 10 give 80. At 28 the result would be 2,684,354,560, more than an int
    // holds, so the price stops at INT_MAX. Zero stays zero however often it is doubled, and a
    // negative price gives 0.
    EXPECT_EQ(doublingPrice(10, 28), INT_MAX);
    EXPECT_EQ(doublingPrice(10, INT_MAX), INT_MAX);
    EXPECT_EQ(doublingPrice(0, INT_MAX), 0);
    EXPECT_EQ(doublingPrice(-1, 2), 0);
}

} // namespace

} // namespace kordane
