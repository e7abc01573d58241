/*
 * Turns the dictionary's tables into the rows of the handbook's pages. Each function filters its
 * table and then sorts stably, so rows with equal keys keep the table's order.
 */
#include "module/more/model/BookEntries.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace kordane {

std::vector<amf::Value> heroBookEntries(const DicManager::Table<Hero>& heroes) {
    RefList<Hero> kept;
    std::set<int> classes;
    for (const auto& [id, hero] : heroes) {
        // `second` is true only for a class not met before, so the first hero of a class in table
        // order stands for it.
        if (classes.insert(hero->classId).second) kept.push_back(hero);
    }
    std::ranges::stable_sort(kept, {}, &Hero::star);
    return {kept.begin(), kept.end()};
}

std::vector<amf::Value> equipBookEntries(const DicManager::Table<Equip>& equips, int equipType) {
    RefList<Equip> kept;
    for (const auto& [id, equip] : equips) {
        if (equip->equipType == equipType) kept.push_back(equip);
    }
    std::ranges::stable_sort(kept, std::greater(),
                             [](const Ref<Equip>& equip) { return std::to_string(equip->orders); });
    return {kept.begin(), kept.end()};
}

} // namespace kordane
