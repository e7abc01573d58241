/*
 * Plays fight records in a driven client and checks what is seen and heard, how long it takes and
 * how the cards end up. Records come from three sources: short staged ones, fights that the server
 * generates from a seed, and staged ones spoiled on purpose. A fight is shown, played until its
 * result and, where another follows, left again through the result's button or a change of screen.
 * The cards and the global PvP flag outlive a single fight, so each test has to set what it relies
 * on.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "component/base/EfMc.h"
#include "component/base/Navigation.h"
#include "component/hint/GuideNPC.h"
#include "component/hint/MaskSprite.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/vos/fight/Round.h"
#include "module/fight/controller/ActionController.h"
#include "module/fight/model/BuffTypeConst.h"
#include "module/fight/model/FightConst.h"
#include "module/fight/views/FightLesson.h"
#include "module/fight/views/FightView.h"
#include "module/fight/views/MesgText.h"
#include "platform/display/Juggler.h"
#include "support/client/Battlefield.h"

namespace kordane {

namespace {

using staged::ENEMY;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(Playback, EachActionShowsItsEffectAndTakesItsTime) {
    Battlefield player;
    // The fight is played to its end first, so that its cards stand on the field with nothing else
    // moving; each case then runs a single action on them by hand.
    player.show(staged::record());
    ASSERT_TRUE(player.reachResult());

    constexpr uint32_t FOE = ENEMY + 1;
    // The life left follows from a role of 1000: 250 lost leaves 750.
    const Target hit{.key = FOE, .hp = 250, .leftHp = 750};
    const Target dodged{.key = FOE + 1, .miss = true};
    const Target healed{.key = 2, .hp = 90, .leftHp = 990};
    const struct {
        const char* name;
        Ref<Action> action;
        Seconds length;
        std::vector<std::string> shown{};
        std::vector<std::string> sounds{};
    } cases[] = {
        {"hit", staged::action(1, 0, {hit}), 0.4s, {"250", "cmAttack03", "hit03"}, {"fight", "hit"}},
        {"critical",
         staged::action(1, 0, {{.key = FOE, .hp = 500, .leftHp = 250, .critical = true}}),
         0.5s,
         {"500", "critical"},
         {"critical"}},
        {"last target dodges", staged::action(1, 0, {hit, dodged}), 0.7s, {"250", "dodge"}},
        {"shared hurt", staged::action(1, 0, {{.key = FOE, .hp = 90, .leftHp = 9, .type = 5}}), 0.4s, {"分担90"}},
        {"no targets", staged::action(1, 0), 0.27s},
        {"unknown target", staged::action(1, 0, {hit, {.key = 77}}), 0.4s},
        {"exchange", staged::move(5, 1, 1), 0.8s, {}, {"show"}},
        {"dead curse", staged::action(1, -2, {{.key = FOE, .type = 11}}), 0s, {"死亡诅咒", "deadCover"}},
        {"revive", staged::jutsu(3, 9, {hit}), 0.9s, {"addLife03"}},
        {"recover", staged::action(2, -3, {healed}), 1.5s, {"+90"}, {"jutsu", "hpup"}},
        {"jutsu attack",
         staged::jutsu(3, 13, {hit}),
         1.6s,
         {"250", "releaseJutsu03", player.card(3)->targetRole().actJutsuName},
         {"jutsu", "hit"}},
        {"jutsu dodged", staged::jutsu(3, 13, {hit, dodged}), 1.8s, {"dodge"}},
        {"debuff", staged::jutsu(3, 7, {hit}), 1.6s, {"破防", "breakDefenceI"}},
        {"buff", staged::jutsu(3, 1, {healed}), 1.6s, {"加攻", "addAtackI"}, {"hpup"}},
        {"jutsu without targets", staged::jutsu(3, 14, {}), 0.6s},
        {"jutsu of no known effect", staged::jutsu(3, 4, {hit}), 0s},
        {"unknown actor", staged::action(77, 0, {hit}), 0s},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        player.takeSounds();
        const auto playing = make<ActionController>();
        playing->start(player.card(each.action->from->key), each.action);

        Seconds length{};
        std::set<std::string> shown;
        // While the action plays, frames add to `length`. Once it is over they add to `after`,
        // which lets one more second pass so that late texts can appear and go.
        for (Seconds after{}; after < 1s; (playing->isOver() ? after : length) += Driver::FRAME) {
            // Ends an action that never finishes, which would otherwise loop forever.
            ASSERT_LT(length, 3s);
            // Gathered in each frame, since a text or picture may be gone before the action ends.
            for (const auto& seen : {player.texts(), player.pictures()}) shown.insert(seen.begin(), seen.end());
            const bool wasOver = playing->isOver();
            player.step();
            // The frame in which the action ends has to be added here, because the loop's own step
            // already sees it as over and gives that frame to `after`.
            if (!wasOver && playing->isOver()) length += Driver::FRAME;
        }
        EXPECT_NEAR(length.count(), each.length.count(), Driver::FRAME.count());
        EXPECT_THAT(shown, IsSupersetOf(each.shown));
        EXPECT_THAT(player.takeSounds(), IsSupersetOf(each.sounds));
        // The extra second has passed, so each floating text must have removed itself.
        EXPECT_THAT(player.all<MesgText>(), IsEmpty());
    }
}

/// The roles as the record leaves them, by key.
std::map<uint32_t, FightRole> lastWord(const amf::Value& record) {
    // Works out the final state from the data alone, without the playback: start from both sides'
    // roles, then apply the actions in order, so that a later one overrides an earlier one.
    std::map<uint32_t, FightRole> roles;
    for (const char* side : {"actFightRoles", "passFihgtRoles"}) {
        for (const auto& role : record[side].list<FightRole>()) roles[role->key] = *role;
    }
    for (const auto& round : record["rounds"].list<Round>()) {
        for (const auto& action : round->actions) {
            for (const auto& target : action->to->targets) {
                if (action->id == ActionInfoConst::CHANGE_POS) {
                    // `exchange` stores the new place and hands back the old one. When a role at 5
                    // moves to 1 and another is named in `to`, that other one gets the 5.
                    const int left = std::exchange(roles[action->from->key].position, target->pos);
                    if (action->to->key != To::NOBODY) roles[action->to->key].position = left;
                } else if (!target->miss) {
                    // The record gives the life left, not a difference, so the last hit on a role
                    // decides. A dodged one is skipped, as it leaves life unchanged.
                    roles[target->key].life = static_cast<int>(target->leftHp);
                }
            }
        }
    }
    return roles;
}

TEST(Playback, GeneratedFightsEndAsTheirRecordsSay) {
    Battlefield player;
    std::set<Ref<RoleCard>> cardsEverShown;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Seeds 1 and 2 are gate fights, 3 to 8 arena fights. The flag is set before the record is
        // shown, in the same statement that picks the kind.
        const bool arena = GlobalVars::ins().isPvP = seed > 2;
        const amf::Value record = arena ? player.server.arenaFight(1000 + seed * 7, 995 + seed * 8, seed)
                                        : player.server.gateFight(1090, 10010008 + seed, seed);
        player.show(record);
        ASSERT_TRUE(player.reachResult(15min));
        for (const auto& [key, role] : lastWord(record)) {
            SCOPED_TRACE(key);
            // The set keeps each different card once across all eight fights, and `insert` gives
            // back the one already there if the card was seen before.
            const auto card = *cardsEverShown.insert(player.card(key)).first;
            EXPECT_EQ(card->roleData.life, role.life);
            EXPECT_EQ(card->hasFallen(), role.life <= 0);
            EXPECT_EQ(card->position(), FightDataCenter::homePointOf(role));
            // A card must end in its neutral pose; tilt, scale or fading left from an action would
            // carry over to the next fight that uses it.
            EXPECT_EQ(std::tuple(card->scaleX, card->rotation, card->alpha), std::tuple(1, 0, 1));
        }
        player.choose("确定");
    }
    // Sixteen cards have to serve all eight fights. A higher count means that cards are made anew
    // instead of being used again.
    EXPECT_LE(cardsEverShown.size(), 16U);
}

TEST(Playback, ACardRevivedBeforeItFallsStaysUp) {
    Battlefield player;
    player.play(
        staged::record({staged::action(ENEMY + 1, 0, {{.key = 8}}), staged::jutsu(3, 9, {{.key = 8, .leftHp = 300}})}));
    // False is the good outcome: three seconds pass without card 8 falling, because the second
    // action gives it 300 life in time.
    EXPECT_FALSE(player.waitUntil([&] { return player.card(8)->hasFallen(); }, 3s));
    EXPECT_TRUE(FightDataCenter::ins().isSelfLeadAlive);
}

TEST(Playback, ManyBuffIconsStayOnTheirCard) {
    Battlefield player;
    player.play(staged::record({staged::action(2, 0)}));
    const Rect bare = player.card(1)->localBounds();
    // Nine icons in one row would widen the card; its right edge must stay where it was without
    // them.
    for (int i = 0; i < 9; ++i) player.card(1)->setBuff(BuffTypeConst::PRAY);
    EXPECT_NEAR(player.card(1)->localBounds().right(), bare.right(), 1e-6);
}

TEST(Playback, TheGuideFightsStopToExplain) {
    Battlefield player;
    // Builds a new action for each use, so the two falls in the fight are separate objects.
    const auto fallOfFirstLane = [] { return staged::action(1, 0, {{.key = ENEMY + 1, .hp = 1000, .pos = 1}}); };
    const auto fight = [&] {
        // The first lane falls, the supporter from place 5 moves up to place 1, and then falls
        // there too.
        return staged::record({fallOfFirstLane(), staged::move(ENEMY + 5, 1), fallOfFirstLane()});
    };
    const struct {
        Number gateId;
        bool arena;
        std::vector<std::string> pages;
        int slotOfSupport; ///< while the first page is shown
    } cases[] = {
        {FightConst::GUIDE_PVE_ID1, false, {"fg1l", "fg2l", "fg3l", "fg4l"}, 5},
        {FightConst::GUIDE_PVE_ID2, false, {"fgfl"}, 5},
        {FightConst::GUIDE_PVE_ID3, false, {"attcArrow", "attcArrow"}, 5},
        {FightConst::GUIDE_PVE_ID1, true, {}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(numberText(each.gateId));
        // The last case uses a guide gate's id with the arena flag set, and expects no lesson: the
        // flag outweighs the id.
        GlobalVars::ins().isPvP = each.arena;
        player.show(each.arena ? player.server.arenaFight(1001, 1100, 1) : fight(), each.gateId);
        for (const std::string& page : each.pages) {
            ASSERT_TRUE(player.waitUntil([&] { return player.seesPicture(page); }));
            // A page must wait for the tap; two seconds later it is still there.
            player.wait(2s);
            EXPECT_TRUE(player.seesPicture(page) && player.find<GuideNPC>());
            // Compares addresses, not texts, because one case lists the same picture twice. The
            // supporter still at place 5 proves that the playback stopped before the move up.
            if (&page == &each.pages.front()) EXPECT_EQ(player.card(ENEMY + 5)->roleData.position, each.slotOfSupport);
            player.tap(600, 940);
        }
        ASSERT_TRUE(player.reachResult(2min));
        EXPECT_FALSE(player.find<MaskSprite>() || player.find<GuideNPC>());
        player.choose("确定");
    }
}

TEST(Playback, BrokenRecordsStillReachAResult) {
    Battlefield player;
    const auto brawl = [] {
        return staged::record({staged::action(1, 0, {{.key = ENEMY + 1, .hp = INT_MIN, .leftHp = UINT32_MAX}}),
                               staged::jutsu(2, 13, {{.key = 99}, {.key = 1, .type = 3}}),
                               staged::move(1, 4'000'000'000, 1), staged::action(2, unset, {{.key = 3}}, 14),
                               staged::action(2, -1), std::make_shared<Action>()});
    };
    // Each call spoils the roles of a fresh record in place, so the damage of one entry cannot
    // reach another.
    const auto withRoles = [&](const std::function<void(FightRole&)>& spoil) {
        const amf::Value record = brawl();
        for (const char* side : {"actFightRoles", "passFihgtRoles"}) {
            for (const auto& role : record[side].list<FightRole>()) spoil(*role);
        }
        return record;
    };
    const std::map<std::string, amf::Value> records{
        {"nothing at all", amf::Value::map()},
        {"empty side", brawl().set("actFightRoles", nullptr)},
        {"wild numbers", brawl().set("star", INT_MIN).set("winside", "x").set("goldMoney", 1e300).set("awards", 3)},
        {"too many stars", brawl().set("star", 9)},
        {"positions", withRoles([](FightRole& role) { role.position = role.key % 2 ? INT_MIN : 40; })},
        {"one key", withRoles([](FightRole& role) { role.key = 1; })},
        {"unknown roles", withRoles([](FightRole& role) { role.roleId = unset; })},
        {"no life", withRoles([](FightRole& role) { role.life = role.beginLife = 0; })},
        {"a long run of nothing", staged::record(RefList<Action>(50'000, staged::action(1, -2)))},
    };
    // All records run through one client, so damage left behind by one would show in those after
    // it; the map gives them in the order of their names.
    for (const auto& [name, record] : records) {
        SCOPED_TRACE(name);
        player.show(record);
        // The run of nothing repeats one shared action 50,000 times. Each takes no time, so the
        // result must come within the usual limit and not one frame per action later.
        ASSERT_TRUE(player.reachResult());
        player.choose("确定");
        EXPECT_EQ(player.screen(), ScreenConst::SCREEN_HOME);
        EXPECT_FALSE(player.seesLoading());
    }
}

TEST(Playback, LeavingAtAnyMomentLeavesNothingRunning) {
    // Who has paid gets no pulsing banner at home, which would disturb the count.
    Battlefield player([](localserver::Player& books) { books.crystalsBought = 1; });
    const auto fight = [] {
        return staged::record(
            {staged::jutsu(2, 13, {{.key = 8, .hp = 1000, .critical = true}, {.key = 3, .miss = true}}),
             staged::action(1, 0, {{.key = ENEMY + 1, .pos = 1}})});
    };
    const auto leaveAfter = [&](Seconds time, bool byExit) {
        player.show(fight(), FightConst::GUIDE_PVE_ID3);
        player.wait(time);
        // The two ways out: the event that the fight screen listens for, or a change of screen
        // from outside. The short wait lets the change finish.
        byExit ? EventBus::ins().dispatch(GameEvent::EXIT_FIGHT_SCREEN, false) : changeScreen(ScreenConst::SCREEN_HOME);
        player.wait(0.45s);
    };
    // One fight left at once, then three quiet seconds, give the number of running animations that
    // counts as rest. Measured after a fight, it includes what the screens keep for good.
    leaveAfter(0s, true);
    player.wait(3s);
    const size_t atRest = Juggler::ins().size();

    bool byExit = false;
    // The moments are spread over the fight and its lesson, while the way out alternates,
    // beginning with the exit event.
    for (const Seconds time : {0.0s, 0.7s, 1.2s, 2.1s, 4.2s, 5.1s, 5.6s, 5.9s, 6.4s, 7.0s, 7.4s, 8.0s}) {
        SCOPED_TRACE(time.count());
        leaveAfter(time, byExit = !byExit);
        EXPECT_LE(Juggler::ins().size(), atRest);
        EXPECT_FALSE(player.seesLoading() || player.find<FightLesson>() || player.find<MaskSprite>());
        EXPECT_THAT(FightView::ins().children().front()->children(), IsEmpty());
        // Throws away the sounds heard up to the exit, so that the next second must be silent by
        // itself.
        player.takeSounds();
        player.wait(1s);
        EXPECT_THAT(player.takeSounds(), IsEmpty());
    }
}

} // namespace

} // namespace kordane
