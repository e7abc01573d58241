/*
 * Loads the static game data into ordered tables by id and answers lookups from them. `initDic`
 * has to run before the getters can find a row, and each later run empties and refills every
 * table. Both directions go through the two helpers below, which keep unset ids out.
 */
#include "foundation/manager/DicManager.h"

namespace kordane {

namespace {

// An unset id compares as equivalent to every key, so it is kept out of the tables and of the searches.

template <class Row>
void fillTable(DicManager::Table<Row>& table, const amf::Value& rows) {
    // Clearing first drops rows that the new data no longer has. If two rows share an id, the
    // later one stays.
    table.clear();
    for (const Ref<Row>& row : rows.list<Row>()) {
        if (isSet(row->id)) table[row->id] = row;
    }
}

template <class Row>
Ref<Row> findRow(const DicManager::Table<Row>& table, Number id) {
    // An unset id goes straight to `end()`, since `find` could otherwise return an unrelated row.
    const auto found = isSet(id) ? table.find(id) : table.end();
    return found == table.end() ? nullptr : found->second;
}

} // namespace

// The keys must match the data's own spelling, in which some are plural and some are not.
void DicManager::initDic(const amf::Value& dataSource) {
    fillTable(_equips, dataSource["equip"]);
    fillTable(_heros, dataSource["hero"]);
    fillTable(_monsters, dataSource["monsters"]);
    fillTable(_pves, dataSource["pves"]);
    fillTable(_items, dataSource["item"]);
    fillTable(_itemGroups, dataSource["itemGroup"]);
    fillTable(_itemClasses, dataSource["itemClass"]);
    fillTable(_jutsus, dataSource["jutsus"]);
    fillTable(_levelTypes, dataSource["levelType"]);
    fillTable(_skills, dataSource["skills"]);
}

Ref<Equip> DicManager::getEquip(Number id) const {
    return findRow(_equips, id);
}

Ref<Hero> DicManager::getHero(Number id) const {
    return findRow(_heros, id);
}

Ref<Monster> DicManager::getMonster(Number id) const {
    return findRow(_monsters, id);
}

Ref<Item> DicManager::getItem(Number id) const {
    return findRow(_items, id);
}

Ref<ItemGroup> DicManager::getItemGroup(Number id) const {
    return findRow(_itemGroups, id);
}

Ref<ItemClass> DicManager::getItemClass(Number id) const {
    return findRow(_itemClasses, id);
}

Ref<Jutsu> DicManager::getJutsuById(Number id) const {
    return findRow(_jutsus, id);
}

Ref<LevelType> DicManager::getLevelType(Number id) const {
    return findRow(_levelTypes, id);
}

// Bonds are rows of the skill table.
Ref<Skill> DicManager::getJiban(Number id) const {
    return findRow(_skills, id);
}

} // namespace kordane
