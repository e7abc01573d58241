/*
 * Offers the unworn pieces of one type for sale. The constructor builds the list once from the
 * model, and ticks are gathered in `_selection`. The sell button leads through a confirmation to
 * `sell`, which sends the selection; the popup closes when the command calls back.
 */
#include "module/equip/views/ChooseEquipToSellPanel.h"

#include <string>

#include "component/base/Buttons.h"
#include "component/dialog/Dialog.h"
#include "component/dialog/DialogPanel.h"
#include "component/dialog/InfoTips.h"
#include "component/list/ListToolbar.h"
#include "component/list/SortFilterList.h"
#include "component/list/TickableRow.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/equip/views/EquipSelectListItemRenderer.h"
#include "platform/controls/Button.h"

namespace kordane {

ChooseEquipToSellPanel::ChooseEquipToSellPanel(int type) : _type(type) {
    const RefList<UserEquip>* held = GameModel::ins().equips(type);
    // Works on a list of its own, since the worn pieces are erased from it below and the model
    // must keep them. A type that was not loaded counts as empty.
    RefList<UserEquip> spare = held ? *held : RefList<UserEquip>();
    // Runs before the worn pieces are dropped, so their ticks are cleared as well.
    clearTicks(spare);
    std::erase_if(spare, [](const Ref<UserEquip>& equip) { return equip->isUsed != 0; });

    setTitle("selected");
    // With nothing to sell the popup still opens, but with another caption and with filter and
    // sell button disabled.
    const auto list = addAt<SortFilterList<EquipSelectListItemRenderer>>(
        {28, 134}, 636,
        ListTools{.caption = GUtil::text(spare.empty() ? "nTS" : "chooseTS"), .order = SortOrder{true, true}});
    list->toolbar().setFilterEnabled(!spare.empty());
    list->setSource(spare);
    listen(*list, EquipSelectListItemRenderer::TRIGGERED,
           [this](const Ref<UserEquip>& equip) { noteTick(_selection, equip); });

    const auto sellBtn = addAt<YellowButton>({252, 784}, GUtil::text("sell"));
    sellBtn->setEnabled(!spare.empty());
    listen(*sellBtn, Button::TRIGGERED, [this] { askToSell(); });
}

void ChooseEquipToSellPanel::askToSell() {
    // A precious card in the selection replaces the usual question, which names the number of
    // pieces.
    const std::string question = holdsPreciousCard(_selection) ? "选择的卡牌中包含4星级及以上的装备,确定继续么?"
                                                               : GUtil::text("sellCfm", _selection.size());
    Dialog::showDialog(DialogButtons::ConfirmAndCancel, question, {owned([this] { sell(); })});
}

void ChooseEquipToSellPanel::sell() {
    send<SellEquipCmd>(_selection, _type, owned([this](int goldGained) {
                           InfoTips::ins().showInfo(GUtil::text("sellSucs") + " " + std::to_string(goldGained));
                           closeSelf();
                       }));
}

} // namespace kordane
