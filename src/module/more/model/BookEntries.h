#pragma once

#include <vector>

#include "foundation/manager/DicManager.h"
#include "platform/amf/Value.h"

namespace kordane {

/// One `Hero` row for each hero class, the rarest last.
std::vector<amf::Value> heroBookEntries(const DicManager::Table<Hero>& heroes);

/// The `Equip` rows of a type, by their `orders` falling as texts do: 9, 10, 1.
std::vector<amf::Value> equipBookEntries(const DicManager::Table<Equip>& equips, int equipType);

} // namespace kordane
