#include "module/hero/controller/GrowthCmds.h"

#include <algorithm>
#include <utility>

#include "component/dialog/DetailCardOpener.h"
#include "component/dialog/InfoTips.h"
#include "foundation/consts/EquipTypeConst.h"
#include "foundation/consts/GameConst.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/AwardUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/IdTexts.h"
#include "foundation/utils/ObjectUtils.h"
#include "foundation/vos/dic/AwardItem.h"
#include "module/hero/controller/HeroLoadCmds.h"
#include "module/hero/model/Feeding.h"
#include "module/hero/service/HeroDelegate.h"
#include "module/hero/views/growth/HeroUpgradeMc.h"
#include "module/hero/views/growth/UpgradeMc.h"
#include "module/storage/controller/GetStorageListCmd.h"

namespace kordane {

namespace {

/// A blank row where the dictionary has none.
Hero rowOf(Number heroId) {
    const auto row = DicManager::ins().getHero(heroId);
    return row ? *row : Hero{};
}

void charge(int code, int price) {
    GUtil::userInfoUtil().changeUserInfo(code, -std::max(0, price));
}

/// While the line-up is unsaved, the server's word on where the hero stands and what it wears is out of date.
void takeGrowth(const Ref<UserHero>& grown, const Ref<UserHero>& hero) {
    if (GlobalVars::ins().embattleChanged) {
        grown->isUsed = hero->isUsed;
        grown->position = hero->position;
        grown->userEquips = hero->userEquips;
    }
    ObjectUtils::copyObj(grown, hero);
}

/// A piece names its wearer by the wearer's kind, which a rebirth changes.
void nameNewStageOnPieces(const UserHero& wearer) {
    for (int type = EquipTypeConst::EQUIP_TYPE_ATTACK; type <= EquipTypeConst::EQUIP_TYPE_LIFE; ++type) {
        const RefList<UserEquip>* pieces = GameModel::ins().equips(type);
        const Ref<UserEquip> worn = pieces ? ArrayUtil::findBy(*pieces, &UserEquip::userHeroId, wearer.id) : nullptr;
        if (!worn) continue;
        worn->heroId = wearer.heroId;
        GameModel::ins().updateEquip(worn);
    }
}

} // namespace

UpgradeHeroCmd::UpgradeHeroCmd(Ref<UserHero> targetUHero, RefList<UserHero> mtHeros, Callback<> callBack)
    : _targetUHero(std::move(targetUHero)),
      _mtHeros(std::move(mtHeros)),
      _oldLevel(_targetUHero->level),
      _callBack(std::move(callBack)) {
    showLoading();
    HeroDelegate(*this).compoundHero(_targetUHero->id, idTexts(_mtHeros));
}

void UpgradeHeroCmd::result(Ref<UserHero> grown) {
    const Feeding feeding = feedingOf(_mtHeros);
    charge(feeding.priceType, feeding.price);
    takeGrowth(grown, _targetUHero);

    const auto clip = make<UpgradeMc>(_targetUHero, _mtHeros.size());
    clip->start();
    clip->whenOver(owned([this, self = shared_from_this()] { finish(); }));
}

void UpgradeHeroCmd::finish() {
    GameModel& model = GameModel::ins();
    model.removeHeros(_mtHeros, false);
    model.updateHero(_targetUHero);
    if (model.guideStep() == 0) InfoTips::ins().showInfo(GUtil::text("combinesucs", _oldLevel, _targetUHero->level));
    _callBack();
    tellGuide(GuideLesson::Upgrade, GuideEvent::HERO_UPDATED);
}

RebornHeroCmd::RebornHeroCmd(Ref<UserHero> targetUHero, Callback<> callBack)
    : _targetUHero(std::move(targetUHero)),
      _oldRow(rowOf(_targetUHero->heroId)),
      _oldStar(_targetUHero->star),
      _callBack(std::move(callBack)) {
    showLoading();
    HeroDelegate(*this).rebornHero(_targetUHero->id);
    const auto clip = make<HeroUpgradeMc>(_targetUHero);
    clip->start();
    _clip = clip;
}

void RebornHeroCmd::result(Ref<UserHero> reborn) {
    takeGrowth(reborn, _targetUHero);
    // Each stage of a hero is a kind of its own.
    if (_targetUHero->position == GameConst::CAPTAIN_POSITION) GlobalVars::ins().leadHeroId = _targetUHero->heroId;
    nameNewStageOnPieces(*_targetUHero);
    GameModel::ins().updateHero(_targetUHero);
    // Now, so that a record that comes while the clip plays, and has been charged already, is not charged again.
    charge(ItemConst::ITEM_MONEY_GOLD, _oldRow.rebornMoney);

    // The server has also used up hero cards and props, and its answer does not say which. Until the lists have come
    // the client holds cards and props that are gone, so one that fails is asked for again until it comes.
    _waiting = 3;
    const Callback<> done = owned([this, self = shared_from_this()] {
        if (--_waiting == 0) finish();
    });
    const auto fetched = [this, done](Holding holding) -> Callback<bool> {
        return owned([done, holding](bool came) {
            if (!came) Resync::ins().ask(holding);
            done();
        });
    };
    sendSettled<ReloadHerosCmd>(fetched(Holding::HEROES), Callback<>{});
    sendSettled<GetStorageListCmd>(fetched(Holding::STORAGE), Callback<>{}, Callback<const FaultInfo&>{});
    const auto clip = _clip.lock();
    if (!clip) return done();
    clip->whenOver(done);
}

void RebornHeroCmd::finish() {
    _callBack();
    InfoTips::ins().showInfo(GUtil::text("rebornsucs", _oldStar, _targetUHero->star, _oldRow.passUseLevel));
}

HireHeroCmd::HireHeroCmd(Ref<UserSoul> targetSoul, Callback<Ref<UserHero>> callBack)
    : _targetSoul(std::move(targetSoul)), _callBack(std::move(callBack)) {
    showLoading();
    HeroDelegate(*this).hireUserSoul(_targetSoul->heroId);
}

void HireHeroCmd::result(Ref<UserHero> hired) {
    const Hero row = rowOf(_targetSoul->heroId);
    // The list may have come again since the soul was chosen: its record is the one held now.
    const Ref<UserSoul> held = ArrayUtil::findBy(GameModel::ins().souls(), &UserSoul::heroId, _targetSoul->heroId);
    const Ref<UserSoul>& soul = held ? held : _targetSoul;
    soul->number = std::max(0, toInt(static_cast<Number>(soul->number) - row.needSoulCount));
    if (soul->number == 0) GameModel::ins().removeUserSoul(soul);
    GameModel::ins().addHero(hired);
    charge(ItemConst::ITEM_MONEY_GOLD, row.needGoldMoney);
    _callBack(hired);
    InfoTips::ins().showInfo(GUtil::text("hiresucess"));
}

CopyHeroCmd::CopyHeroCmd(const Ref<UserHero>& targetUHero, Callback<amf::Value> callBack)
    : _heroId(targetUHero->heroId), _callBack(std::move(callBack)) {
    showLoading();
    HeroDelegate(*this).copyHero(targetUHero->id);
}

void CopyHeroCmd::result(amf::Value answer) {
    const RefList<AwardItem> awards = answer["awardItems"].list<AwardItem>();
    if (!awards.empty()) DetailCardOpener::ins().showDetailCardPanel(awards.front()->obj, DetailKind::InList);
    InfoTips::ins().showInfo(answer["copyResult"].truthy() ? "拷贝成功" : "拷贝失败");
    AwardUtil::getAwards(awards);

    const Hero row = rowOf(_heroId);
    charge(ItemConst::ITEM_MONEY_GOLD, row.copyGoldMoney);
    charge(ItemConst::ITEM_REPUTE, row.copyRepute);
    _callBack(answer);
}

void CopyHeroCmd::emptyResult() {
    InfoTips::ins().showInfo("拷贝失败");
}

} // namespace kordane
