#pragma once

#include <map>

#include "foundation/vos/dic/Equip.h"
#include "foundation/vos/dic/Hero.h"
#include "foundation/vos/dic/Item.h"
#include "foundation/vos/dic/ItemClass.h"
#include "foundation/vos/dic/ItemGroup.h"
#include "foundation/vos/dic/Jutsu.h"
#include "foundation/vos/dic/LevelType.h"
#include "foundation/vos/dic/Monster.h"
#include "foundation/vos/dic/Pve.h"
#include "foundation/vos/dic/Skill.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The static game data, one table for each kind of row. Any getter may answer null. Rows are shared; the client
/// writes only their `owned` and `isEnabled` flags.
class DicManager {
public:
    /// Walks in the order of the ids.
    template <class Row>
    using Table = std::map<Number, Ref<Row>>;

    static DicManager& ins() { return Scope::get<DicManager>(); }

    /// Replaces all tables with those of the decoded file "data".
    void initDic(const amf::Value& dataSource);

    Ref<Equip> getEquip(Number id) const;
    Ref<Hero> getHero(Number id) const;
    Ref<Monster> getMonster(Number id) const;
    Ref<Item> getItem(Number id) const;
    Ref<ItemGroup> getItemGroup(Number id) const;
    Ref<ItemClass> getItemClass(Number id) const;
    Ref<Jutsu> getJutsuById(Number id) const;
    Ref<LevelType> getLevelType(Number id) const;
    /// A bond.
    Ref<Skill> getJiban(Number id) const;

    const Table<Hero>& allHeros() const { return _heros; }
    const Table<Equip>& allEquips() const { return _equips; }
    const Table<Pve>& allPves() const { return _pves; }

private:
    Table<Equip> _equips;
    Table<Hero> _heros;
    Table<Monster> _monsters;
    Table<Pve> _pves;
    Table<Item> _items;
    Table<ItemGroup> _itemGroups;
    Table<ItemClass> _itemClasses;
    Table<Jutsu> _jutsus;
    Table<LevelType> _levelTypes;
    Table<Skill> _skills;
};

} // namespace kordane
