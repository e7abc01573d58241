/*
 * Each method hands its arguments unchanged to `call`, together with the name of a server
 * operation. Make a delegate on the command that waits for the answer, as in
 * `HeroDelegate(*this).saveEmbattle(embattles)`: the methods return nothing, and the outcome
 * reaches that command. The operation's name and the order of its arguments are agreed with the
 * server, so neither can change on this side alone.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"
#include "foundation/vos/bean/Embattle.h"

namespace kordane {

/// The operations of the hero service. A hero id names a kind of hero, a user-hero id one card of the player's.
class HeroDelegate : public ServiceDelegate {
public:
    static constexpr int ALL_STARS = -1;

    explicit HeroDelegate(CommandBase& command) : ServiceDelegate(ClientConst::HERO, command) {}

    void listUserHeros(int star) { call("listUserHeros", star); }
    void listUserHerosUsed(Number userId) { call("listUserHerosUsed", userId); }
    void listUserSoul() { call("listUserSoul"); }
    void hireUserSoul(Number heroId) { call("hireUserSoul", heroId); }
    void rebornHero(Number userHeroId) { call("rebornHero", userHeroId); }
    void rebornHeroGameMoney(Number userHeroId) { call("rebornHeroGameMoney", userHeroId); }
    // The `cIds` travel as strings, unlike the user-hero id before them.
    void compoundHero(Number userHeroId, const std::vector<std::string>& cIds) {
        call("compoundHero", userHeroId, cIds);
    }
    void copyHero(Number userHeroId) { call("copyHero", userHeroId); }
    void listUserJutsu() { call("listUserJutsu"); }
    void listUserHeroJutsu(Number userHeroId) { call("listUserHeroJutsu", userHeroId); }
    void practiceUserJutsu(Number userHeroId, const std::vector<Number>& userJutsuIds) {
        call("practiceUserJutsu", userHeroId, userJutsuIds);
    }
    // Takes the records of a whole line-up, where `upEmbattle` names one hero and one position.
    void saveEmbattle(const RefList<Embattle>& embattles, bool isSave = true) {
        call("saveEmbattle", embattles, isSave);
    }
    void upEmbattle(Number userHeroId, int position) { call("upEmbattle", userHeroId, position); }
    void getUserHeroSkillInfo(Number userHeroId) { call("getUserHeroSkillInfo", userHeroId); }
};

} // namespace kordane
