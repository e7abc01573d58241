/*
 * Turns a loosely typed record into the one dictionary item whose picture, rarity and stage the
 * card shows. The record's class decides which id is looked up and where the star comes from; all
 * branches then end in the same private step, which either fills picture and frame together or
 * blanks both.
 */
#include "component/frame/DetailCard.h"

#include "foundation/consts/PathConst.h"
#include "foundation/consts/RoleTypeConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/vos/fight/FightRole.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserSoul.h"

namespace kordane {

DetailCard::DetailCard() : _img(addAt<ImageLoader>({4, 4}, 0, 295)), _cardFrame(add<CardFrame>()) {}

void DetailCard::showInfo(const amf::Value& sourceData) {
    const DicManager& dic = DicManager::ins();
    // A null row is passed on as `unset` with type 0 instead of being dereferenced.
    const auto showFighter = [&](const auto& row, const amf::Value& star) {
        show(PathConst::HERO_FOLDER, row ? row->itemId : unset, row ? row->heroType : 0, star);
    };

    if (sourceData.record<UserHero>() || sourceData.record<UserSoul>()) {
        showFighter(dic.getHero(sourceData["heroId"].toNumber()), sourceData["star"]);
    } else if (const auto hero = sourceData.record<Hero>()) {
        showFighter(hero, hero->star);
    } else if (sourceData.record<UserEquip>() || sourceData.record<Equip>()) {
        show(PathConst::EQUIP_FOLDER, sourceData["itemId"].toNumber(), 0, sourceData["star"]);
    } else if (const auto role = sourceData.record<FightRole>()) {
        // Every role type other than HERO is looked up as a monster. The empty star leaves the
        // colour to the item.
        if (role->roleType == RoleTypeConst::HERO)
            showFighter(dic.getHero(role->roleId), {});
        else
            showFighter(dic.getMonster(role->roleId), {});
    }
}

void DetailCard::reset() {
    _img->setTexture({});
    _cardFrame->setColor(1);
    _cardFrame->setStage(1);
    _cardFrame->setHeroType(0);
}

void DetailCard::show(std::string_view folder, Number itemId, int heroType, const amf::Value& star) {
    const auto item = DicManager::ins().getItem(itemId);
    if (!item) return reset();
    _img->load(std::string(folder) + item->pic + ".atf");
    _cardFrame->setHeroType(heroType);
    // The record's own star wins: 5 on an item of star 3 gives the orange frame, no star gives the
    // blue one.
    _cardFrame->setColor(star.isNull() ? item->star : star.toInt());
    _cardFrame->setStage(item->stage);
}

} // namespace kordane
