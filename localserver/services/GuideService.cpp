/*
 * Serves the guide of a new player: it offers names, creates the player with a chosen starter, and
 * saves the steps one by one. The player's guideStep decides what is accepted, both for creating
 * again and for earning a step's award.
 */
#include "localserver/rules/NewPlayers.h"
#include "localserver/rules/Robots.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"
#include "platform/core/Utf8.h"

namespace kordane::localserver {

namespace {

constexpr size_t MAX_NAME_LENGTH = 12;
constexpr size_t NAMES_OFFERED = 30;

Value randNames(Call& call) {
    // The dice start anew from the seed and the user id on each call, so a caller who asks again
    // is offered the same names.
    Dice dice(call.settings.seed, {call.userId});
    std::vector<std::string> names;
    while (names.size() < NAMES_OFFERED) names.push_back(randomName(call.tables, dice));
    return names;
}

/// A player who left before the first step was saved chooses again.
Value createUser(Call& call) {
    const std::string name = call.text(0);
    requireArgument(!name.empty() && contains(call.tables.rules.starters, call.integer(1)));
    // Counts characters, not bytes: twelve Chinese characters pass, though they take 36 bytes in
    // UTF-8.
    require(utf8::length(name) <= MAX_NAME_LENGTH, "名字最多12个字");
    const Player* existing = call.find(call.userId);
    require(!existing || existing->guideStep == CREATION, "角色已经创建过了");

    const Player& player = createPlayer(call, name, call.integer(1));
    return Value::map({{"userBase", userBase(call.tables, player)},
                       {"userHero", userHero(call.tables, player, *player.heroes.front())},
                       {"curLevel", call.tables.levels.at(player.level)}});
}

/// Saving any step but the current one earns nothing and names the current one.
Value saveGuideStep(Call& call) {
    const int step = call.integer(0);
    // PAST_GUIDE lies below this range, so a player who is through with the guide can match no
    // step and earns nothing more.
    requireArgument(step >= CREATION && step <= FAREWELL);
    Value answer = Value::map();
    if (step == call.player().guideStep) answer.set("award", finishGuideStep(call));
    // Read after the step is finished, so that the client sees the step it has moved on to.
    return answer.set("user", userBase(call.tables, call.player()));
}

} // namespace

Operations guideOperations() {
    return {{"randNames", randNames}, {"createUser", createUser}, {"saveGuideStep", saveGuideStep}};
}

} // namespace kordane::localserver
