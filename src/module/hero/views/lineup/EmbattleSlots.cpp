/*
 * Builds the slots of a line-up, fills them from the positions stored on the heroes and reads them
 * back as entries to send. Each slot gets its position from the order in which the constructor
 * creates it, and getPosItem relies on that same order to find it again.
 */
#include "module/hero/views/lineup/EmbattleSlots.h"

#include <array>
#include <memory>

#include "platform/display/Geometry.h"

namespace kordane {

EmbattleSlots::EmbattleSlots(bool isEmbattle, bool isDragable) {
    constexpr std::array<Point, 8> PLACES{
        {{0, 0}, {155, 0}, {308, 0}, {463, 0}, {0, 235}, {463, 235}, {157, 235}, {306, 235}}};
    int position = 0;
    for (const Point place : PLACES) {
        _posItemAry.push_back(addAt<EmbattlePosItem>(place, ++position, isEmbattle, isDragable));
    }
}

void EmbattleSlots::showHeros(const RefList<UserHero>& heros) {
    for (const auto& slot : _posItemAry) slot->setTargetHero(nullptr);
    for (const auto& hero : heros) {
        // Position 0 is skipped here because getPosItem would throw on it. If two heroes share a
        // position, the later one stays.
        if (hero->position >= 1 && hero->position <= GameConst::CAPTAIN_POSITION) {
            getPosItem(hero->position).setTargetHero(hero);
        }
    }
}

RefList<Embattle> embattlesOf(const EmbattleSlots& frame) {
    RefList<Embattle> embattles;
    for (const auto& slot : frame.posItemAry()) {
        const Ref<UserHero>& hero = slot->getTargetHero();
        if (!hero) continue;

        Embattle& entry = *embattles.emplace_back(std::make_shared<Embattle>());
        entry.position = slot->pos;
        entry.userId = hero->userId;
        entry.userHeroId = hero->id;
    }
    return embattles;
}

} // namespace kordane
