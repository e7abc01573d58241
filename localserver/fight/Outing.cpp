/*
 * Handles the two ends of a fight for the calling player. `mustered` checks the line-up that the
 * client sent and turns it into a team, and `settle` books the earnings and completes the record
 * for the client.
 */
#include "localserver/fight/Outing.h"

#include <set>

#include "localserver/rules/Views.h"

namespace kordane::localserver {

Team mustered(Call& call, const amf::Value& embattles) {
    Player& player = call.player();
    const RefList<Embattle> places = embattles.list<Embattle>();
    // A typed list of another length than the one sent refuses the call, so no entry can get lost
    // in the conversion unnoticed.
    requireArgument(places.size() == embattles.size());

    Team team;
    std::set<int> positions;
    std::set<Ref<OwnedHero>> heroes;
    int partners = 0;
    for (const auto& place : places) {
        // An entry with another player's id and no hero id means that player's captain.
        const bool isPartner = place->userId != player.userId && !isSet(place->userHeroId);
        const Player& owner = isPartner ? call.other(toInt(place->userId)) : player;
        const Ref<OwnedHero> hero = isPartner ? owner.heroAt(slot::CAPTAIN) : player.hero(place->userHeroId);
        partners += isPartner;
        requireArgument(hero && partners <= 1 && place->position >= 1 && place->position <= slot::CAPTAIN);
        // A failed insertion means that a position or a hero was sent twice.
        requireArgument(positions.insert(place->position).second && heroes.insert(hero).second);
        if (isPartner) {
            require(place->position != slot::CAPTAIN, "伙伴不能担任队长");
            require(!contains(player.today->partners, owner.userId), "这名伙伴今天已经出战过了");
            // Noted before the fight takes place. If a later check refuses the call, this is
            // dropped with its other changes.
            player.today->partners.push_back(owner.userId);
        }
        team.push_back(heroFighter(call.tables, owner, *hero, place->position));
    }
    require(positions.contains(slot::CAPTAIN) || positions.contains(slot::PARTNER), "请先安排一名队长");
    applyBonds(call.tables, team);
    return team;
}

amf::Value settle(Call& call, const Fight& fight, const Earnings& earnings) {
    Player& player = call.player();
    amf::Value record = fight.record();
    record.set("goldMoney", earnings.gold).set("exp", earnings.exp).set("repute", 0);

    if (!fight.won) {
        fillExp(call.tables, player, earnings.exp);
    } else if (gainExp(call.tables, player, earnings.exp)) {
        // `max` fills the energy up after a new level without cutting a stock that is already
        // above the maximum.
        player.energy = std::max(player.energy, maxEnergy(call.tables, player));
        // The win panel adds the earnings to this record, so it holds none of them.
        const Ref<UserBase> raised = userBase(call.tables, player);
        // With 50 experience after earning 30, the record says 20 and the panel's addition leads
        // back to 50.
        raised->curExp -= earnings.exp;
        record.set("userBase", raised);
    }
    addCapped(player.gold, earnings.gold);
    return record;
}

} // namespace kordane::localserver
