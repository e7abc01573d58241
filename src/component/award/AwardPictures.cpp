/*
 * Answers both questions about an item group from one table, so that its picture and its icon rule
 * cannot drift apart. Both functions go through `lookOf`, which searches the rows in turn.
 */
#include "component/award/AwardPictures.h"

#include <algorithm>
#include <array>

#include "foundation/consts/ItemConst.h"

namespace kordane {
namespace {

struct GroupLook {
    int groupId;
    const char* picture;
    bool ownIcon;
};

// The size is part of the type, so a new row needs the 12 raised. Two groups may share a picture,
// as props and `ITEM_REBORN` do.
constexpr std::array<GroupLook, 12> GROUP_LOOKS{{
    {ItemConst::ITEM_MONEY_GAME, "awGMIcon", false},
    {ItemConst::ITEM_MONEY_GOLD, "awGoldIcon", false},
    {ItemConst::ITEM_EXP, "awExpIcon", false},
    {ItemConst::ITEM_PROPS, "awPropsIcon", true},
    {ItemConst::ITEM_EQUIP, "awEquipsIcon", true},
    {ItemConst::ITEM_HERO, "awHeroIcon", true},
    {ItemConst::ITEM_SOUL, "awSoulIcon", true},
    {ItemConst::ITEM_JUTSU, "awJutsuIcon", false},
    {ItemConst::ITEM_REBORN, "awPropsIcon", true},
    {ItemConst::ITEM_ENERGY, "awEnergyIcon", false},
    {ItemConst::ITEM_BOX, "awBoxIcon", false},
    {ItemConst::ITEM_GIFT, "awLiftIcon", false},
}};

GroupLook lookOf(Number groupId) {
    const auto* found = std::ranges::find(GROUP_LOOKS, toInt(groupId), &GroupLook::groupId);
    // An unknown group gets a blank row, so callers need no check for a missing one.
    return found == GROUP_LOOKS.end() ? GroupLook{0, "", false} : *found;
}

} // namespace

std::string awardGroupPicture(Number groupId) {
    return lookOf(groupId).picture;
}

bool hasOwnIcon(Number groupId) {
    return lookOf(groupId).ownIcon;
}

} // namespace kordane
