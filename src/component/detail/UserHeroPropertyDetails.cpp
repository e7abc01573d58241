/*
 * Fills a hero's stats block from one of three kinds of record. showInfo() resolves the catalogue
 * row and item, then resets the equipment bonuses, values and experience. Bond and other
 * percentage raises work on the values then on show, so they must come after showInfo(), which
 * overwrites them.
 */
#include "component/detail/UserHeroPropertyDetails.h"

#include <optional>

#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/EquipTypeConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/ExpUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "foundation/vos/dic/Hero.h"
#include "foundation/vos/dic/Item.h"
#include "foundation/vos/model/UserSoul.h"

namespace kordane {

UserHeroPropertyDetails::UserHeroPropertyDetails()
    : _starItem(addStars()),
      _levelT(addLevel(110)),
      _expBar(addAt<CustomProgressBar>({112, 116}, "expBar", 173, 32)),
      _expT(addAt<TextField>({120, 119}, 157, 25, "", outlinedStyle(20))),
      _stats{addAt<StatLine>({0, 238}, EquipTypeConst::EQUIP_TYPE_ATTACK),
             addAt<StatLine>({0, 296}, EquipTypeConst::EQUIP_TYPE_DEFENSE),
             addAt<StatLine>({0, 180}, EquipTypeConst::EQUIP_TYPE_LIFE)} {}

void UserHeroPropertyDetails::showInfo(const amf::Value& record) {
    // A Hero record is its own row; other records are looked up by heroId. If the row or its item
    // is missing, an empty Item stands in and the stars are 0.
    const auto row =
        record.record<Hero>() ? record.record<Hero>() : DicManager::ins().getHero(record["heroId"].toNumber());
    const auto found = row ? DicManager::ins().getItem(row->itemId) : nullptr;
    const Item item = found ? *found : Item{};
    _nameT->setText(item.name + (record.record<UserSoul>() ? "(魂魄)" : ""));
    _starItem->setStar(row ? row->star : 0);

    const auto hero = record.record<UserHero>();
    showAddDetail(hero);
    if (!hero) {
        showStats(1, item.oriAttack, item.oriDefense, item.oriLife);
        return showExp(0, "");
    }
    showStats(hero->level, hero->attack, hero->defense, hero->life);
    if (atLevelCap(*hero)) return showExp(1, "MAX");
    showExp(ExpUtil::getExpRate(hero->curExp, hero->nextExp), ExpUtil::getExpStr(hero->curExp, hero->nextExp));
}

void UserHeroPropertyDetails::showAddDetail(const Ref<UserHero>& uhero) {
    // Cleared first, so a stat without equipment does not keep the last hero's bonus. Two pieces
    // of one type do not add up: the later one is shown.
    for (const auto& line : _stats) line->setAddOn(std::nullopt);
    if (!uhero) return;
    for (const auto& equip : uhero->userEquips) {
        if (StatLine* line = stat(equip->equipType)) line->setAddOn(equip->equipValue);
    }
}

void UserHeroPropertyDetails::addJbValue(int value, int type) {
    // Raises compound, as each starts from the value on show: 100000 applied twice to 1000 gives
    // 1100, then 1210. Cyan marks a raised stat.
    if (StatLine* line = stat(type)) line->setValue(boostedStat(line->value(), value), TEXT_CYAN);
}

void UserHeroPropertyDetails::addBonds(const std::vector<Bond>& bonds) {
    for (const Bond& bond : bonds) {
        if (bond.active) addJbValue(bond.row->addValue, bond.row->addType);
    }
}

StatLine* UserHeroPropertyDetails::stat(int type) const {
    // An empty description marks an unknown type, and the null result lets callers skip it before
    // the index is used.
    return EquipTypeConst::typeDesc(type).empty() ? nullptr : _stats[static_cast<size_t>(type - 1)].get();
}

void UserHeroPropertyDetails::showStats(int level, int attack, int defense, int life) {
    _levelT->setText(std::to_string(level));
    stat(EquipTypeConst::EQUIP_TYPE_ATTACK)->setValue(attack);
    stat(EquipTypeConst::EQUIP_TYPE_DEFENSE)->setValue(defense);
    stat(EquipTypeConst::EQUIP_TYPE_LIFE)->setValue(life);
}

void UserHeroPropertyDetails::showExp(double rate, const std::string& text) {
    _expBar->setValue(rate);
    _expT->setText(text);
}

} // namespace kordane
