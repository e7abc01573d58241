/*
 * Lets the player rearrange the line-up with a partner in it, then sends the fight. showPvEInfo or
 * showPvPInfo has to run before the start button is used, since they set the sender that
 * startFight calls. Both go on to place the partner, and the two jutsu lines are read from the
 * frame again after that and after each change of the line-up.
 */
#include "module/shadowroad/views/ConfirmEmbattlePanel.h"

#include <utility>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/Buttons.h"
#include "foundation/consts/GameConst.h"
#include "foundation/event/GameEvent.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/model/UserHero.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/hero/views/lineup/EmbattleSlots.h"
#include "module/shadowroad/controller/FightPveGateCmd.h"
#include "module/shadowroad/model/JutsuLines.h"
#include "platform/display/Image.h"

namespace kordane {

ConfirmEmbattlePanel::ConfirmEmbattlePanel() : _frame(addAt<EmbattleFrame>({44, 160}, false)) {
    _frame->setScale(0.93); // so that its left half fits the guide's hole
    setSize(624, 816);
    setTitle("confirmEmbetl");
    addChild(TextfieldFactory::createDescT(GUtil::text("embattleDesc1"), 586, 50, 26), {28, 74});
    addAt<Scale9Image>({28, 556}, uiTexture("panelInsideBg"), 586, 152);
    _leadJutsuT = addAt<TextField>({46, 564}, 550, 68, "", descStyle(24));
    _viceJutsuT = addAt<TextField>({46, 632}, 550, 68, "", descStyle(24));

    const auto startBtn = addAt<GreenButton>({236, 719}, GUtil::text("startFight"));
    startBtn->setSize(167, 66);
    listen(*startBtn, Button::TRIGGERED, [this] { startFight(); });
    listen(*_frame, GameEvent::EMBATTLE_CHANGED, [this] { showJutsuLines(); });
}

void ConfirmEmbattlePanel::showPvEInfo(const Ref<UserPveGate>& gate, FightCost cost, const UserDTO& partner) {
    // The sender keeps its own gate and cost, because it runs on a later tap, when the arguments
    // of this call are gone.
    _sendFight = owned([gate, cost = std::move(cost)](const RefList<Embattle>& embattles) {
        // Set when the fight is sent, not when the panel opens, so closing the panel without a
        // fight leaves the current gate as it was.
        FightDataCenter::ins().currentPveGate = gate;
        send<FightPveGateCmd>(gate->pveGateId, embattles, cost);
    });
    showPartner(partner);
}

void ConfirmEmbattlePanel::showPvPInfo(FightSender sendFight, const UserDTO& partner) {
    _sendFight = std::move(sendFight);
    showPartner(partner);
}

// The partner comes as a UserDTO but the frame takes a UserHero, so one is made up here with just
// the fields below. The level matters beyond display: the vice-captain's line compares it with the
// level that the jutsu needs.
void ConfirmEmbattlePanel::showPartner(const UserDTO& partner) {
    auto hero = std::make_shared<UserHero>();
    hero->userId = partner.userId;
    hero->heroId = partner.heroId;
    hero->level = partner.heroLevel;
    hero->star = toInt(partner.star);
    hero->isUsed = 1;
    hero->position = GameConst::PARTNER_POSITION;
    _frame->setPartner(std::move(hero));
    // Must follow setPartner, since the vice-captain's line reads the hero from the partner's
    // slot.
    showJutsuLines();
}

void ConfirmEmbattlePanel::showJutsuLines() {
    captainJutsuLine(_frame->getLeadPosItem().getTargetHero()).showIn(*_leadJutsuT);
    viceCaptainJutsuLine(_frame->getPartnerPosItem().getTargetHero()).showIn(*_viceJutsuT);
}

void ConfirmEmbattlePanel::startFight() {
    // A second finger may have been on the button already.
    if (!isOpen()) return;
    // The opener's hand-over goes first, because sending a gate fight switches to the battle
    // screen at once.
    fightCallBack();
    _sendFight(embattlesOf(*_frame));
    SoundManager::playSound("click");
    // Closing is what lets the isOpen test above stop a second tap from sending the fight again.
    closeSelf();
}

} // namespace kordane
