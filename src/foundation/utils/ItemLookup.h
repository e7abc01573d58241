#pragma once

#include <string>

#include "foundation/manager/DicManager.h"
#include "foundation/vos/dic/Item.h"
#include "platform/amf/Number.h"

namespace kordane {

// The way from a record to the item row that names and pictures it. A missing row gives null or "".

inline std::string itemName(Number itemId) {
    const auto item = DicManager::ins().getItem(itemId);
    return item ? item->name : "";
}

inline Ref<Item> heroItem(Number heroId) {
    const auto hero = DicManager::ins().getHero(heroId);
    return hero ? DicManager::ins().getItem(hero->itemId) : nullptr;
}

inline std::string heroName(Number heroId) {
    const auto item = heroItem(heroId);
    return item ? item->name : "";
}

} // namespace kordane
