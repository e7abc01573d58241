#pragma once

namespace kordane {

/// The item group codes, by which every award and value change is keyed. 1 and 2 also name the currency of a price.
struct ItemConst {
    static constexpr int ITEM_MONEY_GAME = 1; ///< crystals
    static constexpr int ITEM_MONEY_GOLD = 2;
    static constexpr int ITEM_EXP = 104;
    static constexpr int ITEM_PROPS = 105;
    static constexpr int ITEM_EQUIP = 106;
    static constexpr int ITEM_HERO = 107;
    static constexpr int ITEM_SOUL = 108;
    static constexpr int ITEM_JUTSU = 109;
    static constexpr int ITEM_NPC = 110;
    static constexpr int ITEM_REBORN = 112; ///< rebirth material
    static constexpr int ITEM_ENERGY = 113;
    static constexpr int ITEM_BOX = 114;
    static constexpr int ITEM_GIFT = 115;
    static constexpr int ITEM_REPUTE = 116;
};

} // namespace kordane
