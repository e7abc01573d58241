#pragma once

#include <filesystem>

#include "foundation/vos/Records.h"
#include "localserver/data/Codes.h"
#include "localserver/data/Rows.h"
#include "localserver/data/Table.h"

namespace kordane::localserver {

/// All the fixed data: the client's dictionary and the server's own tables.
struct Tables {
    /// Reads `data` and `server-tables/` of that folder, or throws `std::runtime_error`.
    explicit Tables(const std::filesystem::path& folder);

    amf::Value dictionary;
    Table<Hero> heroes;
    Table<Monster> monsters;
    Table<Item> items;
    Table<Equip> equips;
    Table<Jutsu> jutsus;
    Table<Skill> bonds;
    Table<LevelType> levelTypes;
    Table<Pve> pves;

    Rules rules;
    Demo demo;
    Table<PveGate> gates;
    Table<Level> levels;
    Table<Rarity> rarities;
    Table<Vip> vips; ///< by level
    Table<Draw> draws;
    Table<CardPack> packs;
    Table<EnergyProp> props;
    Table<SecretShop> mistGoods;
    Table<RechargeItem> recharges;
    Table<PvpAward> arenaAwards;
    Table<SysAward> tasks;
    Table<DailyLogin> dailyLogins;
    Table<Gift> guideGifts; ///< by the step that earns them
    Table<Gift> giftCodes;
    Table<Gift> payAwards; ///< by the crystals that must have been bought
    Table<SysNotice> notices;
    Table<AlertNotice> alerts;
    Table<AlertNotice> helps;

    /// The level cap of a hero or piece.
    int maxLevel(int itemId) const { return levelTypes.at(items.at(itemId)->levelTypeId)->maxLevel; }
    int groupOf(int itemId) const { return toInt(items.at(itemId)->groupId); }
    /// The items of a group and rarity, at their first stage.
    RefList<Item> itemsOf(int groupId, int star) const;
    /// The item of the souls that hire that hero.
    int soulsOf(int heroId) const;
    /// The chapters of the campaign or of the elite trials.
    RefList<Pve> chapters(int kind) const;
    RefList<PveGate> gatesOf(Number pveId) const;
};

} // namespace kordane::localserver
