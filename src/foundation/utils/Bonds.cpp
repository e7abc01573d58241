/*
 * Turns a hero's bond rows into lists of partners, each marked by whether its class id is in the
 * current line-up. The result is a snapshot, so it has to be asked for again after the line-up
 * changes.
 */
#include "foundation/utils/Bonds.h"

#include <cstdint>
#include <sstream>

#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/ArrayUtil.h"
#include "platform/amf/Value.h"

namespace kordane {

namespace {

Bond heldAgainstLineUp(const Ref<Skill>& row) {
    Bond bond{row, {}};
    std::istringstream pieces(row->itemClassIds);
    for (std::string piece; std::getline(pieces, piece, ';');) {
        if (piece.empty()) continue;
        const Number classId = amf::Value(piece).toNumber();
        const auto itemClass = DicManager::ins().getItemClass(classId);
        const bool present = ArrayUtil::contains(GameModel::ins().fightHeroClassIds(), classId);
        // A class that the dictionary lacks is still listed, with an empty name, and still counts
        // towards active.
        bond.members.push_back({itemClass ? itemClass->name : "", present});
        // One absent member clears the flag for good, since it starts as true and is only ever
        // and-ed.
        bond.active &= present;
    }
    return bond;
}

} // namespace

std::vector<Bond> bondsOf(Number heroId) {
    const auto hero = DicManager::ins().getHero(heroId);
    if (!hero) return {};

    std::vector<Bond> bonds;
    for (const Number id : hero->skillIdList) {
        if (const auto row = DicManager::ins().getJiban(id)) bonds.push_back(heldAgainstLineUp(row));
    }
    return bonds;
}

int boostedStat(int stat, int millionths) {
    constexpr int64_t WHOLE = 1'000'000;
    // Multiplies in 64 bits before it divides: 155 raised by 50'000 is 162'750'000 / 1'000'000,
    // which gives 162.
    const int64_t boosted = stat * (WHOLE + millionths) / WHOLE;
    return toInt(static_cast<Number>(boosted));
}

std::string bondTail(const std::string& description) {
    const size_t start = description.find("同时出场时");
    if (start == std::string::npos) return "";

    // UTF-8 continuation bytes start with the bits 10, so a three-byte full stop is stepped over
    // and cut off whole.
    size_t last = description.size() - 1;
    while ((description[last] & 0xC0) == 0x80) --last; // back to the first byte of the last character
    return description.substr(start, last - start);
}

} // namespace kordane
