/*
 * Plays whole stretches of the game through named remote calls to a server in the test, and checks
 * the answers against the player state that the server holds. A test adds an account or player,
 * puts its id in `me`, and then uses `ask` for calls that must succeed and `refuses` for calls
 * that must not. `state()` reads the player afresh, so a copy taken before a call serves as the
 * baseline for what the call changed. `server.edit` puts a player straight into a situation that
 * would take long to play, and time moves only as a test advances or sets the server's clock. The
 * last two tests need no fixture: they check how runs of numbers are stored and how a seed decides
 * answers.
 */
#include <functional>
#include <tuple>

#include "localserver/ServerFixture.h"
#include "platform/amf/Codec.h"

namespace kordane::localserver {
namespace {

using Play = ServerFixture;

/// Books into a player record as the client does.
void bookLikeClient(UserBase& held, int groupId, int amount) {
    // An amount may be negative, which is how costs are booked. A group that is not listed here
    // changes nothing.
    if (groupId == group::GOLD) held.goldMoney += amount;
    if (groupId == group::CRYSTALS) held.gameMoney += amount;
    if (groupId == group::ENERGY) held.energy += amount;
    // Experience stops at the threshold and raises no level: with curExp 90 and nextExp 100,
    // booking 30 leaves 100. After a rise in level the caller therefore has to replace the record
    // before booking the experience.
    if (groupId == group::EXP) held.curExp = std::min(held.curExp + amount, held.nextExp);
}

TEST_F(Play, AQuickAccountIsBoundAndKeepsItsId) {
    const Value quick = ask("commonClient.quickRegistMUser");
    const std::string userId = ask("commonClient.loginUser", {quick["email"], quick["unEnPassword"]}).toText();
    ask("commonClient.bindQuickRegistMUser", {quick["email"], quick["unEnPassword"], "me@example.com", "open sesame"});
    // Binding changes the credentials but not the user id, so progress made before it stays with
    // the player.
    EXPECT_EQ(ask("commonClient.loginUser", {"me@example.com", "open sesame"}).toText(), userId);
    EXPECT_TRUE(refuses("commonClient.loginUser", {quick["email"], quick["unEnPassword"]}));
    // No answer carries the hash, so it is read from the database. Only the prefix can be
    // compared, because an Argon2 string goes on with its parameters and a salt.
    server.game().transact(0, [](Call& call) {
        EXPECT_THAT(call.database.account("me@example.com")->passwordHash, testing::StartsWith("$argon2"));
    });
}

TEST_F(Play, TheGuideFindsWhatEachStepNeeds) {
    me = server.addAccount();
    const Value init = ask("mainClient.init");
    EXPECT_TRUE(init["userBase"].isNull());
    // Finishes a step and hands back its gifts. The next step is counted modulo 9, so finishing
    // step 7 leads to 8, and finishing step 8 leads to 0, which ends the guide.
    const auto finish = [&](int step) {
        const Value answer = ask("guideClient.saveGuideStep", {step});
        EXPECT_EQ(answer["user"]["guideStep"].toInt(), (step + 1) % 9);
        return answer["award"].list<AwardItem>();
    };
    const auto save = [&](const std::vector<Embattle>& places) { ask("heroClient.saveEmbattle", {places, true}); };

    // The index is written `size_t{0}` because a bare 0 is also a null pointer constant and could
    // match a lookup by name; the 1 beside it has no such second reading.
    const auto starter =
        ask("guideClient.createUser", {ask("guideClient.randNames")[size_t{0}], init["newGuideHeros"][1]})["userHero"]
            .record<UserHero>();
    EXPECT_EQ(starter->isUsed, 0);
    finish(1);
    save({place(starter->id, 8)});
    const RefList<AwardItem> six = finish(2);
    ASSERT_EQ(six.size(), 6u);
    // Saving a finished step again still gets an answer, but its award is null, so a repeated call
    // cannot collect the six heroes twice.
    EXPECT_TRUE(ask("guideClient.saveGuideStep", {2})["award"].isNull());

    std::vector<Embattle> others;
    // The six heroes take positions 1 to 6, clear of the starter at 8.
    for (int i = 0; i < 6; ++i) others.push_back(place(six[i]->obj["id"].toNumber(), i + 1));
    save({others.front(), place(starter->id, 8)});
    // This call names only the other five heroes. The line-up still counts 2 + 5 = 7 afterwards,
    // so a save leaves alone those placed heroes that it does not mention.
    save({others.begin() + 1, others.end()});
    EXPECT_EQ(state().lineUp().size(), 7u);
    finish(3);

    // Each deed comes before the `finish` of its step: the fight belongs to step 4, whose gift is
    // then the material for the upgrade in step 5, whose gift in turn is the weapon worn in step
    // 6.
    EXPECT_EQ(fight(10010001)["winside"].toInt(), 1);
    const std::string material = finish(4).at(0)->obj["id"].toText();
    EXPECT_GT(ask("heroClient.compoundHero", {starter->id, Value::array({material})})["level"].toInt(), 1);
    const auto weapon = finish(5).at(0)->obj.record<UserEquip>();
    EXPECT_EQ(weapon->equipType, 1);
    ask("equipClient.equip", {others.front().userHeroId, weapon->id});
    EXPECT_EQ(finish(6).at(0)->groupId, group::CRYSTALS);
    // This draw is made while the guide stands at step 7, which is what makes its four stars
    // certain rather than a matter of luck.
    EXPECT_EQ(ask("shopClient.selectedHerosAwardItem", {1})["awardItem"]["obj"]["star"].toInt(), 4);
    finish(7);
    finish(8);
}

TEST_F(Play, AResumedGuideStepCanBePlayedAgain) {
    // Rewrites the stored player before `mainClient.init`, because entering the game is what
    // prepares a half-played step. Each step gets an account name of its own.
    const auto resumeAt = [&](int step) {
        me = server.addPlayerPastGuide("at" + std::to_string(step));
        server.edit(me, [&](Player& player) {
            player.guideStep = step;
            std::erase_if(player.heroes, [](const auto& hero) { return hero->position == slot::RESTING; });
        });
        ask("mainClient.init");
        return state();
    };
    // Step 3 is the one in which the other heroes are placed, so a player who comes back to it
    // must find a single hero in the line-up and can then place the rest again.
    EXPECT_EQ(resumeAt(3).lineUp().size(), 1u);
}

TEST_F(Play, AGuideStepWhoseDeedIsDoneGoesOnAtEntryAndNothingIsGivenTwice) {
    // The step at which the player enters, what they have done in it, and the step that it goes on at.
    const std::function<void(Player&)> nothing = [](Player&) {};
    // Using up the resting heroes without any gain in experience does not count as the deed of
    // step 5; the row with `feedAll` expects the player to stay there.
    const std::function<void(Player&)> feedAll = [](Player& player) {
        std::erase_if(player.heroes, [](const auto& hero) { return hero->position == slot::RESTING; });
    };
    // Experience on the first hero is the sign that the upgrade of step 5 has been done.
    const std::function<void(Player&)> upgrade = [](Player& player) { player.heroes.front()->exp = 10; };
    const std::function<void(Player&)> putOn = [](Player& player) {
        player.equips.front()->wearerId = player.heroAt(1)->id;
    };
    // A `readyAt` other than zero on slot 1 marks the guide's draw as made. It has to outlast the
    // entry, or the player would get a second free draw.
    const std::function<void(Player&)> draw = [](Player& player) { player.freeDraws.at(1)->readyAt = 1; };
    int entry = 0;
    // The first row names `std::tuple` and so fixes the element type for the braced rows after it.
    // The deeds are held as `std::function` because every lambda has a type of its own, and the
    // rows must share one.
    for (const auto& [step, deed, goesOnAt] : {std::tuple{4, nothing, 4},
                                               {5, nothing, 5},
                                               {5, feedAll, 5},
                                               {5, upgrade, 6},
                                               {6, nothing, 6},
                                               {6, putOn, 7},
                                               {7, nothing, 7},
                                               {7, draw, 8}}) {
        SCOPED_TRACE(std::to_string(step) + " " + std::to_string(goesOnAt));
        // Steps occur in several rows, so the account name is built from a running number instead
        // of the step.
        me = server.addPlayerAtGuideStep(step, "at" + std::to_string(++entry));
        server.edit(me, deed);
        // Taken after the deed, so the differences below come from the entries alone.
        const Player before = state();
        // Twice, since a player may well come back before playing on.
        for (int twice = 0; twice < 2; ++twice) ask("mainClient.init");
        const Player after = state();
        EXPECT_EQ(after.guideStep, goesOnAt);
        EXPECT_EQ(after.heroes.size(), before.heroes.size());
        // The comparison adds 0 or 1: only the move from step 5 to 6 brings a piece of equipment.
        // It is one piece even after two entries, since the second finds the player at step 6
        // already.
        EXPECT_EQ(after.equips.size(), before.equips.size() + (goesOnAt == 6 && step == 5));
        EXPECT_EQ(after.crystals, before.crystals + (goesOnAt == 7 && step == 6 ? 300 : 0));
        EXPECT_EQ(after.freeDraws.at(1)->readyAt, before.freeDraws.at(1)->readyAt)
            << "the guide's draw is not given back";
        // The test for an empty list comes first because `front()` on an empty vector is
        // undefined. It also means that a piece received on entry has to arrive unworn, as the
        // other side is then 0.
        EXPECT_EQ(after.equips.empty() ? 0 : after.equips.front()->wearerId,
                  before.equips.empty() ? 0 : before.equips.front()->wearerId);
    }

    me = server.addPlayerAtGuideStep(4, "won");
    fight(10010001);
    // Taken after the fight, so that heroes won in it are not mistaken for the step's gift of
    // four.
    const Player won = state();
    ask("mainClient.init");
    EXPECT_EQ(state().guideStep, 5);
    EXPECT_EQ(state().heroes.size(), won.heroes.size() + 4) << "the step's gift, once";
    // Entering again after the win must move the guide on without counting the gate as won a
    // second time.
    EXPECT_EQ(state().gateWins, 1);
}

TEST_F(Play, OnlyTheGuidesOwnDrawIsSureOfFourStars) {
    constexpr int PLAYERS = 20;
    const auto isFourStar = [&](int slot) {
        return ask("shopClient.selectedHerosAwardItem", {slot})["awardItem"]["obj"]["star"].toInt() == 4;
    };
    // Another slot's draw, the guide's own, and one paid for in the guide's slot after it.
    int fourStars[3] = {};
    for (int player = 0; player < PLAYERS; ++player) {
        me = server.addPlayerAtGuideStep(7, "drawer" + std::to_string(player));
        // The third draw is not free, so the player needs crystals for it.
        server.edit(me, [](Player& books) { books.crystals = 1000; });
        // The order of the three draws matters. Slot 2 is drawn while the guide's own draw is
        // still open, which shows that the certainty belongs to slot 1; the first draw in slot 1
        // then uses it up, and the last has only the ordinary odds.
        fourStars[0] += isFourStar(2);
        fourStars[1] += isFourStar(1);
        fourStars[2] += isFourStar(1);
    }
    EXPECT_EQ(fourStars[1], PLAYERS);
    // Their odds give four stars 6 and 31 times in 100.
    EXPECT_LT(fourStars[0], PLAYERS / 4);
    // For 20 players those odds lead one to expect about 1.2 and 6.2 four-star heroes. The limits
    // of 5 and 15 lie well above that, yet below the 20 that a certain draw would give.
    EXPECT_LT(fourStars[2], PLAYERS * 3 / 4);
}

TEST_F(Play, AFreshTeamClearsTheFirstChapterAndBothSidesKeepTheSameBooks) {
    me = server.addPlayerPastGuide();
    UserBase held = *ask("mainClient.init")["userBase"].record<UserBase>();
    // Fights at a gate and books the outcome on `held` from the answer and the gate's table row
    // alone, then compares that with the server's player. Returns the stars, which are negative
    // for a lost fight.
    const auto fightAndBook = [&](const PveGate& gate) {
        // The energy is booked before the answer is looked at, because a raised record already has
        // it taken off. Booking it later would charge it twice.
        bookLikeClient(held, group::ENERGY, -gate.needEnergy);
        const Value record = fight(toInt(gate.id));
        const bool won = record["winside"].toInt() == 1;
        // The record that comes with a rise in level does not yet hold the gate's gold and
        // experience. It has to replace `held` first and the rewards be added afterwards; the
        // other way round they would be lost.
        if (const auto raised = record["userBase"].record<UserBase>(); raised && won) held = *raised;
        // A win pays what the gate's row says, while a lost fight pays the sums in the answer. Any
        // energy given back is booked in both cases.
        bookLikeClient(held, group::GOLD, won ? gate.goldMoney : record["goldMoney"].toInt());
        bookLikeClient(held, group::EXP, won ? gate.exp : record["exp"].toInt());
        bookLikeClient(held, group::ENERGY, record["back_energy"].toInt());

        const Player player = state();
        EXPECT_EQ(std::tie(held.level, held.curExp, held.goldMoney, held.gameMoney, held.energy),
                  std::tie(player.level, player.exp, player.gold, player.crystals, player.energy));
        return record["star"].toInt();
    };
    for (const auto& gate : server.tables().gatesOf(1001)) EXPECT_EQ(fightAndBook(*gate), 3) << gate->name;
    EXPECT_GE(held.level, 6);
    EXPECT_EQ(ask("pveClient.listPves", {1})["pveCount"].toInt(), 2);

    // A star on gate 10050009 opens the gate after it, which is far too hard for this team and so
    // gives the lost fights that are needed here.
    server.edit(me, [](Player& player) { player.stars.set(10050009, 1); });
    for (int i = 0; i < 3; ++i) EXPECT_LT(fightAndBook(*server.tables().gates.at(10050010)), 0);
    // After three attempts the fourth also costs crystals. `fightAndBook` knows only of energy, so
    // that price is booked here, ahead of the comparison it makes.
    bookLikeClient(held, group::CRYSTALS, -server.tables().gates.at(10050010)->gameMoney);
    fightAndBook(*server.tables().gates.at(10050010));
    EXPECT_EQ(ask("pveClient.openBox", {1001}).size(), 3u);
}

TEST_F(Play, EnergyRecoversAndDaysRollOver) {
    me = server.addDemoPlayer();
    const int full = state().energy;
    server.edit(me, [](Player& player) { player.energy -= 5; });
    const auto energyAfter = [&](std::chrono::minutes time) {
        server.advance(time);
        return ask("userClient.recoverEnergy")["userBase"]["energy"].toInt();
    };
    // From 5 below full, 14 minutes bring two points and the fifteenth brings the third, which
    // fits one point in five minutes. The started interval has to survive the call in between, or
    // that last minute would bring nothing. The next 45 minutes would be worth nine points but
    // stop at full.
    EXPECT_EQ(energyAfter(14min), full - 3);
    EXPECT_EQ(energyAfter(1min), full - 2);
    EXPECT_EQ(energyAfter(45min), full);

    EXPECT_EQ(ask("pveClient.cleanoutPveAwards", {2001})["needEnergy"].toInt(), full - state().energy);
    ask("userClient.acquireDailyLogin");
    // The recovery above took exactly an hour, so this ends one millisecond short of 14 hours
    // after the start. The refusals here and the successes after one more millisecond pin the
    // change of day to its exact moment.
    server.advance(13h - 1ms);
    EXPECT_TRUE(refuses("pveClient.cleanoutPveAwards", {2001}));
    EXPECT_TRUE(refuses("userClient.acquireDailyLogin"));
    EXPECT_TRUE(refuses("noticeClient.acquireSysAwards", {501})) << "the weekend's";
    EXPECT_EQ(ask("pveClient.listTimeUserPveGates")["userPveGateNext"].size(), 0u);

    server.advance(1ms);
    ask("noticeClient.acquireSysAwards", {501});
    ask("pveClient.cleanoutPveAwards", {2001});
    const int crystals = state().crystals;
    EXPECT_EQ(ask("pveClient.resetCleanoutPve", {2001})["resetMoney"].toInt(), 60);
    // The `resetMoney` in the answer is not the sum charged: it says 60 while this reset takes 30.
    EXPECT_EQ(state().crystals, crystals - 30);
    EXPECT_EQ(ask("pveClient.listTimeUserPveGates")["userPveGate"].size(), 3u);
    EXPECT_EQ(ask("userClient.listDailyLogin")["dailyDay"].toInt(), 2);
    // The second day's login is never claimed, so the count falls back to the first day instead of
    // reaching a third.
    server.advance(24h);
    EXPECT_EQ(ask("userClient.listDailyLogin")["dailyDay"].toInt(), 1);
}

TEST_F(Play, GrowthCostsWhatTheClientBooks) {
    me = server.addDemoPlayer();
    const Player before = state();
    // Looked up before the rebirth, since the costs and the level limit of the old hero are needed
    // after it is gone.
    const Ref<Hero> capped = server.tables().heroes.at(before.heroAt(2)->heroId);
    const Value reborn = ask("heroClient.rebornHero", {before.heroAt(2)->id});
    EXPECT_EQ(reborn["stage"].toInt(), 2);
    EXPECT_EQ(reborn["level"].toInt(), capped->passUseLevel);
    // The rebirth uses up one more hero than it gives back.
    EXPECT_EQ(state().heroes.size(), before.heroes.size() - 1);

    const Value hired = ask("heroClient.hireUserSoul", {1073041});
    ask("heroClient.compoundHero", {reborn["id"], Value::array({hired["id"].toText()})});
    // Read before the strengthening, because `nextEquipValue` and `nextMoney` announce what the
    // coming step will give and cost.
    const Value piece = ask("equipClient.listEquips", {1})[size_t{0}];
    EXPECT_EQ(ask("equipClient.strenEquip", {piece["id"]})["equipValue"].toInt(), piece["nextEquipValue"].toInt());
    ask("heroClient.copyHero", {reborn["id"]});

    // The five gold costs in the order of the calls: rebirth, hiring, feeding the hired hero,
    // strengthening and copying. Each is taken from a price that the client is shown, so a charge
    // that differs from the display breaks the sum.
    EXPECT_EQ(before.gold - state().gold, capped->rebornMoney + hired["hero"]["needGoldMoney"].toInt() +
                                              hired["upgradePrice"].toInt() + piece["nextMoney"].toInt() +
                                              reborn["hero"]["copyGoldMoney"].toInt());
    EXPECT_EQ(before.repute - state().repute, reborn["hero"]["copyRepute"].toInt());
}

TEST_F(Play, ASalePaysThePriceAndHalfOfTheStrengthening) {
    me = server.addDemoPlayer();
    const Player before = state();
    // A copy, since `before.equips` is counted again at the end. Only unworn pieces of level 1
    // stay in it, so no earlier strengthening can add to the refund.
    RefList<OwnedEquip> spare = before.equips;
    std::erase_if(spare, [](const auto& piece) { return piece->wearerId != 0 || piece->level != 1; });
    ASSERT_GE(spare.size(), 2U);
    const auto priceOf = [&](size_t index) { return server.tables().items.at(spare[index]->equipId)->price; };

    ASSERT_EQ(ask("equipClient.strenEquip", {spare[1]->id})["level"].toInt(), 2);
    const int spent = before.gold - state().gold;
    const Value ids = Value::array({numberText(spare[0]->id), numberText(spare[1]->id)});
    const Value user = ask("equipClient.sellEquip", {ids});

    // With prices of 200 and 300 and 101 spent, the player ends 200 + 300 + 50 - 101 = 449 above
    // the start; the half is rounded down.
    EXPECT_EQ(state().gold, before.gold - spent + priceOf(0) + priceOf(1) + spent / 2);
    EXPECT_EQ(user["goldMoney"].toInt(), state().gold);
    EXPECT_EQ(state().equips.size(), before.equips.size() - 2);
    EXPECT_TRUE(refuses("equipClient.sellEquip", {ids})) << "nothing is sold twice";
}

TEST_F(Play, ANewcomerTakesOverTheEquipmentEvenAfterASwap) {
    me = server.addDemoPlayer();
    // At position 1 the swap below exchanges a place with itself, so the newcomer simply replaces
    // the hero there. At 3 the newcomer moves on to the third place, whose hero goes to the first.
    for (const int newPosition : {1, 3}) {
        const Player before = state();
        RefList<Embattle> places = server.embattles(me);
        places[0]->userHeroId = before.heroAt(slot::RESTING)->id;
        std::swap(places[0]->position, places[newPosition - 1]->position);
        ask("heroClient.saveEmbattle", {places, true});

        const Player after = state();
        // The equipment follows the hero who was replaced, not the position: the newcomer wears
        // both pieces wherever they stand, and the hero who left keeps none.
        EXPECT_EQ(after.wornBy(*after.heroAt(newPosition)).size(), 2u);
        EXPECT_TRUE(after.wornBy(*before.heroAt(1)).empty());
    }
}

TEST_F(Play, ShopsChargeOnlyWhatIsNotFree) {
    me = server.addDemoPlayer();
    // Returns the crystals that a call took, so 0 means that it was free.
    const auto priceOf = [&](const std::string& operation, std::vector<Value> arguments = {}) {
        const int before = state().crystals;
        ask(operation, std::move(arguments));
        return before - state().crystals;
    };
    EXPECT_EQ(priceOf("shopClient.selectedHerosAwardItem", {2}), 0);
    EXPECT_EQ(priceOf("shopClient.selectedHerosAwardItem", {2}), 20);
    // Sets the clock to the very moment at which the free draw is due, which must already count as
    // free.
    server.setNowMs(
        toInt<int64_t>(ask("shopClient.listSelectedHerosMapV2")["userPveGates"][2]["expiredAt"].toNumber()));
    EXPECT_EQ(priceOf("shopClient.selectedHerosAwardItem", {2}), 0);

    const Value good = ask("shopClient.listUserSecretShop")["userSecretShops"][2];
    EXPECT_EQ(priceOf("shopClient.buyUserSecretShop", {good["id"]}), good["secretShop"]["buyMoney"].toInt());
    EXPECT_TRUE(refuses("shopClient.buyUserSecretShop", {good["id"]}));
    EXPECT_EQ(priceOf("shopClient.refreshUserSecretShop"), 20);
    // This time was read before the paid refresh, so paying for a refresh must not put off the
    // free one.
    server.setNowMs(toInt<int64_t>(good["expiredAt"].toNumber()));
    EXPECT_EQ(priceOf("shopClient.refreshUserSecretShop"), 0);

    EXPECT_EQ(priceOf("shopClient.buyCardPack", {2}), 240);
    server.edit(me, [](Player& player) { player.crystalsBought = 1000; });
    // Having bought 1000 crystals lowers the price by a tenth, from 240 to 216.
    EXPECT_EQ(priceOf("shopClient.buyCardPack", {2}), 216);
    EXPECT_EQ(priceOf("shopClient.buyEnergyProp", {1}), 18);
}

TEST_F(Play, AnOrderPaysOutOnceAndOnlyAfterTheNotice) {
    me = server.addPlayerPastGuide();
    const int before = state().crystals;
    const std::string order = ask("paymentClient.generateEncryptUserOrder", {4}).toText();
    EXPECT_NE(ask("paymentClient.queryEncryptUserOrder", {order})["status"].toInt(), 2);
    // The first-payment hero is held back until the payment is confirmed; until then the answer is
    // null, not an error.
    EXPECT_TRUE(ask("paymentClient.acquireFirstPayHero", {order}).isNull());

    // An order number that was never given out is turned down.
    EXPECT_FALSE(server.game().confirmPayment(order + "0"));
    // A payment notice may come more than once. Both are acknowledged, but the 2000 crystals
    // checked below are added just once.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(server.game().confirmPayment(order));
    const Value paid = ask("paymentClient.queryEncryptUserOrder", {order});
    EXPECT_EQ(paid["status"].toInt(), 2);
    EXPECT_EQ(paid["userBase"]["gameMoney"].toInt(), before + 2000);
    EXPECT_EQ(paid["vip"]["level"].toInt(), 3);
    EXPECT_TRUE(ask("paymentClient.acquireFirstPayHero", {order})["obj"].record<UserHero>());
    EXPECT_TRUE(ask("paymentClient.acquireFirstPayHero", {order}).isNull());

    ask("noticeClient.acquirePayAwards", {ask("noticeClient.listPayAwards")["userDepositAwardId"]});
    EXPECT_TRUE(ask("noticeClient.listPayAwards").isNull());
}

TEST_F(Play, SumsThatGrowForEverNeitherWrapNorTakeTheServerDown) {
    me = server.addPlayerPastGuide();
    constexpr int MOST = std::numeric_limits<int>::max();
    server.edit(me, [](Player& rich) { rich.crystalsBought = rich.crystals = MOST - 10; });
    const std::string order = ask("paymentClient.generateEncryptUserOrder", {4}).toText();
    ASSERT_TRUE(server.game().confirmPayment(order));
    // The order adds 1000 to 2147483647 - 10, which gives 990 above the limit of an int. The total
    // bought is therefore kept in 64 bits, while the crystals to spend stop at that limit.
    EXPECT_EQ(state().crystalsBought, int64_t{MOST} + 990);
    EXPECT_EQ(state().crystals, MOST);
    EXPECT_EQ(ask("paymentClient.queryEncryptUserOrder", {order})["vip"]["level"].toInt(), 6);

    // As an earlier version left it, in 32 bits.
    server.edit(me, [](Player& wrapped) { wrapped.crystalsBought = -2'147'483'000; });
    // A negative total is read as one that wrapped, and 2^32 is added back: 4294967296 -
    // 2147483000 = 2147484296.
    EXPECT_EQ(state().crystalsBought, 2'147'484'296);
    EXPECT_EQ(ask("mainClient.init")["vip"]["level"].toInt(), 6);

    const Table<Vip> fromSixty(Value::array({Vip{.id = 1, .level = 1, .inputMoneyBegin = 60}}));
    // No row starts at or below 0 here, so the search has no answer and must say so by throwing,
    // not by returning some row.
    EXPECT_THROW(fromSixty.lastWhere([](const Vip& vip) { return vip.inputMoneyBegin <= 0; }), std::runtime_error);
}

TEST_F(Play, AnArenaWinSwapsTheRanksAndAwardsComeOnceAPeriod) {
    me = server.addDemoPlayer();
    // Strong enough to win every arena fight, so that the ranks change as the test expects.
    server.edit(me, [](Player& player) {
        for (const auto& hero : player.heroes) hero->level = 500;
    });
    const auto rival = ask("pvpClient.enterPvp")["pvpDTOs"].list<PvpDTO>().at(0);
    ask("pvpClient.fightVsFreindV2", {rival->userId, server.embattles(me, 1001)});
    const RefList<PvpDTO> top = ask("pvpClient.allTopRankList")["pvpDTOs"].list<PvpDTO>();
    EXPECT_EQ(top.at(rival->rank - 1)->userId, me);
    EXPECT_EQ(top.at(server.tables().demo.arenaRank - 1)->userId, rival->userId);
    // Once the player has climbed, the first tile may be their own, and nobody can challenge
    // themselves; the second is taken then.
    const auto challenger = [&] {
        const RefList<PvpDTO> tiles = ask("pvpClient.enterPvp")["pvpDTOs"].list<PvpDTO>();
        return (tiles.at(0)->userId == me ? tiles.at(1) : tiles.at(0))->userId;
    };
    // Four more fights after the first make five. Each uses a different partner, as does the
    // refused sixth, so that refusal comes from the number of fights and not from a partner used
    // twice.
    for (int partner = 1002; partner < 1006; ++partner) {
        ask("pvpClient.fightVsFreindV2", {challenger(), server.embattles(me, partner)});
    }
    EXPECT_TRUE(refuses("pvpClient.fightVsFreindV2", {challenger(), server.embattles(me, 1006)}));

    const int crystals = state().crystals;
    ask("pvpClient.addFightCount");
    EXPECT_EQ(ask("pvpClient.addFightCount").toInt(), 2);
    // The price rises with each extra fight bought on the same day: 10 for the first and 20 for
    // the second.
    EXPECT_EQ(crystals - state().crystals, 10 + 20);

    for (int period = 0; period < 2; ++period) {
        for (const char* award : {"pvpClient.acquirePvpRankAward", "pvpClient.acquirePvpRankBoxAward"}) {
            ask(award);
            EXPECT_TRUE(refuses(award));
        }
        // Moves the clock to the announced time, at which both awards have to be open again for
        // the second round.
        server.setNowMs(toInt<int64_t>(ask("pvpClient.enterPvp")["nextPvpAwardTime"].toNumber()));
    }
}

TEST_F(Play, TheArenaTakesOnlyTheChallengersThatItOffers) {
    me = server.addDemoPlayer();
    const int second = server.addDemoPlayer("second@example.com");
    // The first demo player holds the demo rank already, so the next one is put just below.
    EXPECT_EQ(server.call(second, "pvpClient.enterPvp").value["ownRank"].toInt(), server.tables().demo.arenaRank + 1);
    server.edit(me, [](Player& player) {
        for (const auto& hero : player.heroes) hero->level = 500;
    });
    const RefList<PvpDTO> offered = ask("pvpClient.enterPvp")["pvpDTOs"].list<PvpDTO>();
    ASSERT_EQ(offered.size(), 4);
    ASSERT_EQ(offered.front()->rank, 6);
    const RefList<PvpDTO> top = ask("pvpClient.allTopRankList")["pvpDTOs"].list<PvpDTO>();
    // Above, too far above, the player, and below.
    for (const int rank : {1, 4, 9, 10}) {
        EXPECT_TRUE(refuses("pvpClient.fightVsFreindV2", {top.at(rank - 1)->userId, server.embattles(me)})) << rank;
    }
    // A refused challenge must not use up one of the day's fights.
    EXPECT_EQ(state().today->arenaFights, 0);
    ask("pvpClient.fightVsFreindV2", {offered.front()->userId, server.embattles(me)});
    EXPECT_EQ(ask("pvpClient.enterPvp")["ownRank"].toInt(), 6);
}

TEST_F(Play, APartnerFightsOnceADayInThePartnersPlace) {
    me = server.addDemoPlayer();
    RefList<Embattle> asCaptain = server.embattles(me);
    // The own captain is taken out first, so that the refusal is about a partner leading the team
    // and not about two heroes in one slot.
    std::erase_if(asCaptain, [](const auto& place) { return place->position == slot::CAPTAIN; });
    asCaptain.push_back(std::make_shared<Embattle>(Embattle{1001, unset, unset, slot::CAPTAIN}));
    EXPECT_TRUE(refuses("pveClient.fightPveGateV2", {10010001, asCaptain}));

    // The built-in partner is held to the same rule as a player: one fight a day.
    for (const int partner : {1001, PARTNER_ID}) {
        ask("pveClient.fightPveGateV2", {10010001, server.embattles(me, partner)});
        EXPECT_TRUE(refuses("pveClient.fightPveGateV2", {10010001, server.embattles(me, partner)})) << partner;
    }
    // The formation panel lets the partner change places with an own hero, as the guide asks.
    RefList<Embattle> moved = server.embattles(me, 1002);
    std::swap(moved.front()->position, moved.back()->position);
    ask("pveClient.fightPveGateV2", {10010001, moved});
    const auto offered = ask("friendClient.getFriendRecommendation", {1})["friends"].list<UserDTO>();
    // Partners who have already fought today are left out of the recommendations, since choosing
    // them would only be refused.
    EXPECT_TRUE(std::ranges::none_of(
        offered, [](const auto& user) { return user->userId == 1001 || user->userId == PARTNER_ID; }));
    server.advance(std::chrono::hours(24));
    ask("pveClient.fightPveGateV2", {10010001, server.embattles(me, PARTNER_ID)});
}

TEST_F(Play, FriendshipsHaveTwoSides) {
    const int other = server.addPlayerPastGuide("other@example.com");
    me = server.addPlayerPastGuide();
    server.call(other, "friendClient.friendRequest", {me});
    ask("friendClient.friendRequest", {1001});
    for (const auto& asker : ask("friendClient.getFriendRequest")["friends"].list<UserDTO>()) {
        const bool wanted = asker->userId == other || asker->userId == 1001;
        // A request is answered by its own id and not by the asker's user id. Everybody who is not
        // wanted is ignored, so that no request is left for the count below.
        ask(wanted ? "friendClient.addFriend" : "friendClient.ignoreFriend", {asker->requestId});
    }
    EXPECT_THAT(state().friends, testing::UnorderedElementsAre(other, 1001));
    EXPECT_THAT(server.player(other).friends, testing::ElementsAre(me));
    EXPECT_EQ(ask("friendClient.getFriendRequestCount").toInt(), 0);
    ask("friendClient.deleteFriend", {other});
    // Deleting from one side ends the friendship on the other as well.
    EXPECT_TRUE(server.player(other).friends.empty());
}

TEST(Runs, KeepNumbersAsTheFirstAndLastOfEachRun) {
    Runs runs;
    for (const int number : {5, 3, 9, 4, 10, 7, 1, 8, 3}) runs.add(number);
    // The pairs are 1 to 1, 3 to 5 and 7 to 10. Adding 8 closed the gap between 7 and the run 9 to
    // 10, and the second 3 changed nothing.
    EXPECT_THAT(runs, testing::ElementsAre(1, 1, 3, 5, 7, 10));
    // 6 joins 3 to 5 with 7 to 10, and 2 then joins 1 with 3 to 10, which leaves a single run.
    runs.add(6);
    runs.add(2);
    EXPECT_THAT(runs, testing::ElementsAre(1, 10));
    EXPECT_TRUE(runs.contains(1) && runs.contains(10));
    EXPECT_FALSE(runs.contains(0) || runs.contains(11));
}

TEST(Seeds, DecideTheAnswersInWhateverOrderCallsArrive) {
    // Compares whole encoded answers, so any difference in the pack shows. If all calls drew from
    // one shared sequence, the extra call would shift the pack's draws and the first check would
    // fail.
    const auto packOf = [](uint64_t seed, bool afterAnotherCall) {
        LocalServer server(seed);
        const int me = server.addDemoPlayer();
        if (afterAnotherCall) server.call(me, "friendClient.getFriendRecommendation", {1});
        return amf::encodeValue(server.call(me, "shopClient.buyCardPack", {3}).value);
    };
    EXPECT_TRUE(packOf(1, false) == packOf(1, true));
    EXPECT_FALSE(packOf(1, false) == packOf(2, false));
}

} // namespace
} // namespace kordane::localserver
