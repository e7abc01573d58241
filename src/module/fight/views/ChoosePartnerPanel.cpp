/*
 * Loads the partners, keeps at most one of them ticked and hands the chosen one to the caller. The
 * tick lives in the `UserDTO` itself, which the rows and the button both read. `pick` records the
 * choice, while the tap listener decides whether the button may be pressed.
 */
#include "module/fight/views/ChoosePartnerPanel.h"

#include "foundation/model/GameModel.h"
#include "foundation/utils/GUtil.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/FightGuideTrigger.h"
#include "module/friend/controller/FriendLoadCmds.h"

namespace kordane {

ChoosePartnerPanel::ChoosePartnerPanel(Callback<Ref<UserDTO>> callBack)
    : _callBack(std::move(callBack)),
      _list(addAt<ItemList<PartnerListItemRenderer>>({27, 135}, 592, 620)),
      _chooseBtn(addAt<GreenButton>({251, 765}, GUtil::text("selected"))) {
    setTitle("spartnerT");
    addChild(TextfieldFactory::createDescT(GUtil::text("spartnerDes"), 580, 80), {30, 56});
    _list->isSelectable = false;
    _chooseBtn->setSize(166, 64);
    _chooseBtn->setEnabled(false);

    listen(*_list, PartnerListItemRenderer::CHANGE, [this](const Ref<UserDTO>& partner) { pick(partner); });
    // A row does not announce that its tick was cleared, but the tap that did it comes by here.
    listen(*_list, TAP, [this] { _chooseBtn->setEnabled(_picked && _picked->selected); });
    listen(*_chooseBtn, Button::TRIGGERED, [this] { choose(); });
    // The reply is tied to the panel, so one that arrives after closing is dropped.
    send<GetPartnersCmd>(owned([this](RefList<UserDTO> partners) { setPartners(std::move(partners)); }));
}

void ChoosePartnerPanel::setPartners(RefList<UserDTO> partners) {
    // Ticks left on these objects from an earlier use would show a choice that `_picked` does not
    // hold.
    for (const auto& partner : partners) partner->selected = false;
    _list->setData(std::move(partners));
}

void ChoosePartnerPanel::pick(const Ref<UserDTO>& partner) {
    for (const auto& each : _list->data()) each->selected = each == partner;
    _list->refresh();
    FightDataCenter::ins().currentPartner = _picked = partner;
    triggerFightGuide(GuideEvent::PARTNERL_CHOOSEN);
}

void ChoosePartnerPanel::choose() {
    // `_picked` is set here, because the button is enabled only while a picked partner is ticked.
    _callBack(_picked);
    closeSelf();
    SoundManager::playSound("click");
}

} // namespace kordane
