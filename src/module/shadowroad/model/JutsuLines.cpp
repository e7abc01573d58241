/*
 * Turns a hero into one line of text and colour by looking up the hero's row and then the jutsu in
 * DicManager. If any step finds nothing, the line says so in grey. The two lookups differ in
 * source: the captain's jutsu is an entry in the row's lists, the vice-captain's has fields of its
 * own.
 */
#include "module/shadowroad/model/JutsuLines.h"

#include <algorithm>

#include "component/assets/TextfieldFactory.h"
#include "foundation/manager/DicManager.h"
#include "foundation/vos/dic/Hero.h"

namespace kordane {

namespace {

constexpr Color IDLE_JUTSU_GREY = 0x666666;

JutsuLine noJutsuLine(const std::string& heading) {
    return {heading + "无", IDLE_JUTSU_GREY};
}

JutsuLine jutsuLine(const std::string& text, bool inForce) {
    return inForce ? JutsuLine{text, TEXT_BROWN} : JutsuLine{text + "（忍者等级不足）", IDLE_JUTSU_GREY};
}

Ref<Hero> rowOf(const Ref<UserHero>& hero) {
    return hero ? DicManager::ins().getHero(hero->heroId) : nullptr;
}

} // namespace

JutsuLine captainJutsuLine(const Ref<UserHero>& captain) {
    constexpr size_t LEAD = 2; // after the active and the passive jutsu
    const std::string heading = "队长忍术  ";
    const auto row = rowOf(captain);
    // The three lists are read at the same index, so the shortest must reach it: with lengths 3, 3
    // and 2 the jutsu counts as missing.
    const bool listed = row && std::min({row->jids.size(), row->jlevels.size(), row->jnames.size()}) > LEAD;
    const auto jutsu = listed && row->jids[LEAD] > 0 ? DicManager::ins().getJutsuById(row->jids[LEAD]) : nullptr;
    // Past this point captain and row are both set, since a jutsu is looked up only with a row,
    // and a row only with a hero.
    if (!jutsu) return noJutsuLine(heading);
    return jutsuLine(heading + row->jnames[LEAD] + ":" + jutsu->jutsuDescription, captain->level >= row->jlevels[LEAD]);
}

JutsuLine viceCaptainJutsuLine(const Ref<UserHero>& viceCaptain) {
    const std::string heading = "副队长忍术  ";
    const auto row = rowOf(viceCaptain);
    const auto jutsu = row && row->leadJutsuId > 0 ? DicManager::ins().getJutsuById(row->leadJutsuId) : nullptr;
    if (!jutsu) return noJutsuLine(heading);
    return jutsuLine(heading + row->leadJutsuName + ":" + jutsu->jutsuDescriptionViceLeader,
                     viceCaptain->level >= row->leadUseLevel);
}

} // namespace kordane
