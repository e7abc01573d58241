/*
 * Two commands send a line-up to the server: one reads it from the editor's slots, the other from
 * heroes that already carry their positions. Both build their records through `enlist`, which
 * marks each hero as used before the request goes out, so the client's marks run ahead of the
 * server until it answers. On a true answer the model updates its fight heroes and the shared
 * `embattleChanged` flag is cleared, and the guide hears of it last.
 */
#include "module/hero/controller/SaveEmbattleCmds.h"

#include <memory>
#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/consts/GameConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/bean/Embattle.h"
#include "module/hero/service/HeroDelegate.h"

namespace kordane {

namespace {

Ref<Embattle> enlist(UserHero& hero) {
    hero.isUsed = 1;
    return std::make_shared<Embattle>(
        Embattle{.userId = hero.userId, .userHeroId = hero.id, .position = hero.position});
}

void takeSavedLineUp() {
    GameModel::ins().updateFightHeros();
    GlobalVars::ins().embattleChanged = false;
}

void tellGuideOfSave() {
    if (GameModel::ins().guideStep() > 0) EventBus::ins().dispatch(GuideEvent::EMBATTLE_SAVED);
}

} // namespace

SaveEmbattleCmd::SaveEmbattleCmd(const EmbattleSlots& fightPoses, bool showInfo, std::set<int> updatedEquips,
                                 bool leaving)
    : _showInfo(showInfo), _updatedEquips(std::move(updatedEquips)), _leaving(leaving) {
    RefList<Embattle> embattles;
    for (const auto& slot : fightPoses.posItemAry()) {
        const Ref<UserHero>& hero = slot->getTargetHero();
        // An empty slot adds no record. The partner's slot is passed over too, so this save leaves
        // its hero's position and mark as they were.
        if (!hero || slot->pos == GameConst::PARTNER_POSITION) continue;
        hero->position = slot->pos;
        embattles.push_back(enlist(*hero));
    }
    showLoading();
    HeroDelegate(*this).saveEmbattle(embattles);
}

void SaveEmbattleCmd::result(bool saved) {
    if (!saved) return unreadable();
    if (_showInfo) InfoTips::ins().showInfo(GUtil::text("embsaved"));
    takeSavedLineUp();
    // The pieces that changed wearers name the old ones in every list the client holds, shown or not. The server
    // alone knows whom it handed them to, so its lists are asked for until they come: one refused would leave them.
    if (!_updatedEquips.empty()) Resync::ins().ask(Holding::EQUIPMENT);
    tellGuideOfSave();
}

void SaveEmbattleCmd::fault(const FaultInfo& info) {
    defaultFault(info);
    // While the editor stays open the heroes keep their new positions and `embattleChanged` keeps
    // its value, so the same line-up can be sent again.
    if (!_leaving) return;
    GameModel::ins().restoreFightHeros();
    GlobalVars::ins().embattleChanged = false;
}

SaveEmbattleByHerosCmd::SaveEmbattleByHerosCmd(const RefList<UserHero>& fightHeros, Callback<> callBack)
    : _callBack(std::move(callBack)) {
    RefList<Embattle> embattles;
    for (const auto& hero : fightHeros) embattles.push_back(enlist(*hero));
    showLoading();
    HeroDelegate(*this).saveEmbattle(embattles);
}

void SaveEmbattleByHerosCmd::result(bool saved) {
    if (!saved) return unreadable();
    takeSavedLineUp();
    // Runs once the model has taken the line-up, so the caller finds the new state there.
    _callBack();
    tellGuideOfSave();
}

} // namespace kordane
