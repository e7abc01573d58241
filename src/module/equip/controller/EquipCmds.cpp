#include "module/equip/controller/EquipCmds.h"

#include <algorithm>
#include <utility>

#include "component/assets/SoundManager.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/ScreenDataHolder.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/IdTexts.h"
#include "foundation/utils/ObjectUtils.h"
#include "foundation/vos/model/UserHero.h"
#include "module/equip/service/EquipDelegate.h"
#include "platform/amf/Number.h"

namespace kordane {

namespace {

/// Makes the piece its wearer's entry for its type. False when the wearer has none of that type.
bool replaceWorn(UserHero& wearer, const Ref<UserEquip>& equip) {
    const auto slot = std::ranges::find(wearer.userEquips, equip->equipType, &UserEquip::equipType);
    if (slot != wearer.userEquips.end()) *slot = equip;
    return slot != wearer.userEquips.end();
}

/// By the piece's id, since the wearer that a record names is stale once the line-up editor has handed it on.
void takeOffEveryone(Number userEquipId) {
    for (const auto& hero : GameModel::ins().getFightHeros()) {
        std::erase_if(hero->userEquips, [&](const Ref<UserEquip>& worn) { return worn->id == userEquipId; });
    }
}

/// The server takes off whatever else of the piece's type its wearer had on. By the lists, not by what the slot showed
/// when it was tapped: a put-on whose answer was lost may have changed that since.
void freeOthersOfType(const UserEquip& worn) {
    RefList<UserEquip>* pieces = GameModel::ins().equips(worn.equipType);
    if (!pieces) return;
    for (const auto& piece : *pieces) {
        if (piece->id == worn.id || piece->userHeroId != worn.userHeroId) continue;
        piece->isUsed = 0;
        piece->heroId = piece->userHeroId = 0;
    }
}

} // namespace

GetUserEquipByTypeCmd::GetUserEquipByTypeCmd(int equipType, Callback<> callBack)
    : _equipType(equipType), _callBack(std::move(callBack)) {
    showLoading();
    EquipDelegate(*this).listEquips(equipType);
}

void GetUserEquipByTypeCmd::result(PresentList<UserEquip> equips) {
    // Each type is a part of its own.
    if (replacing(Holding::EQUIPMENT, _equipType)) GameModel::ins().setEquips(_equipType, std::move(equips.records));
    _callBack();
}

PutOnEquipCmd::PutOnEquipCmd(Ref<UserEquip> targetUEquip, Callback<> callBack)
    : _targetUEquip(std::move(targetUEquip)), _callBack(std::move(callBack)) {
    const Ref<UserHero>& hero = ScreenDataHolder::ins().selectedUserHero;
    if (!hero) return;
    showLoading();
    EquipDelegate(*this).equip(hero->id, _targetUEquip->id);
}

void PutOnEquipCmd::result(Ref<UserEquip> worn) {
    SoundManager::playSound("equip");
    takeOffEveryone(_targetUEquip->id);
    freeOthersOfType(*worn);

    ObjectUtils::copyObj(worn, _targetUEquip);
    GameModel::ins().updateEquip(_targetUEquip);
    const auto wearer = GameModel::ins().getFightHeroById(_targetUEquip->userHeroId);
    if (wearer && !replaceWorn(*wearer, _targetUEquip)) wearer->userEquips.push_back(_targetUEquip);

    _callBack();
    EventBus::ins().dispatch(GameEvent::EQUIP_PUT_ON, _targetUEquip);
}

StrenEquipCmd::StrenEquipCmd(Ref<UserEquip> targetUEquip, Callback<bool> callBack)
    : _targetUEquip(std::move(targetUEquip)),
      _cost(std::max(0, _targetUEquip->nextMoney)),
      _levelBefore(_targetUEquip->level),
      _callBack(std::move(callBack)) {
    showLoading();
    EquipDelegate(*this).strenEquip(_targetUEquip->id);
}

void StrenEquipCmd::result(Ref<UserEquip> strengthened) {
    // The price is the one of the level that the client held. When the server strengthened from another level, the
    // client's record was out of date and so is its price: the server's word on the wallet is asked for instead.
    const int steps = strengthened->levelUpRate > 0 ? strengthened->levelUpRate : 1;
    const bool pricedRight = strengthened->level - steps == _levelBefore;
    ObjectUtils::copyObj(strengthened, _targetUEquip);
    GameModel::ins().updateEquip(_targetUEquip);
    if (const auto wearer = GameModel::ins().getFightHeroById(_targetUEquip->userHeroId)) {
        replaceWorn(*wearer, _targetUEquip);
    }
    EventBus::ins().dispatch(GameEvent::EQUIP_STRENTHED, _targetUEquip);
    if (pricedRight) {
        GUtil::userInfoUtil().changeUserInfo(ItemConst::ITEM_MONEY_GOLD, -_cost);
    } else {
        Resync::ins().ask(Holding::RECORD);
    }
    _callBack(pricedRight);
}

SellEquipCmd::SellEquipCmd(RefList<UserEquip> equips, int type, Callback<int> callBack)
    : _equips(std::move(equips)), _type(type), _callBack(std::move(callBack)) {
    showLoading();
    EquipDelegate(*this).sellEquip(idTexts(_equips));
}

void SellEquipCmd::result(Ref<UserBase> user) {
    GameModel& model = GameModel::ins();
    if (RefList<UserEquip>* held = model.equips(_type)) {
        std::erase_if(*held, [this](const Ref<UserEquip>& equip) {
            return ArrayUtil::findBy(_equips, &UserEquip::id, equip->id) != nullptr;
        });
    }
    EventBus::ins().dispatch(GameEvent::EQUIP_CHANGED, {_type, model.equips(_type)});
    _callBack(toInt(static_cast<Number>(user->goldMoney) - model.userBase()->goldMoney));
    model.setUserBase(user);
}

} // namespace kordane
