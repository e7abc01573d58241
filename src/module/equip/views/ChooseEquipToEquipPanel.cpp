/*
 * Shows the pieces of one type, lets a single one be ticked and sends it to be put on. On opening,
 * the model's list is used if there is one and is otherwise fetched first; both ways end in
 * `showEquips`. A tick leads to `choose`, which keeps the piece and enables the button, so nothing
 * can be sent before a choice.
 */
#include "module/equip/views/ChooseEquipToEquipPanel.h"

#include "component/assets/SoundManager.h"
#include "component/list/ListToolbar.h"
#include "component/list/TickableRow.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "module/equip/controller/EquipCmds.h"
#include "platform/controls/Button.h"

namespace kordane {

ChooseEquipToEquipPanel::ChooseEquipToEquipPanel(int type) : _type(type) {
    setTitle("chooseTE");
    _list = addAt<SortFilterList<EquipSelectListItemRenderer>>({28, 123}, 644,
                                                               ListTools{.order = SortOrder{.levelAscending = true}});
    listen(*_list, EquipSelectListItemRenderer::TRIGGERED, [this](const Ref<UserEquip>& equip) {
        if (equip->selected) choose(equip);
    });

    _equipBtn = addAt<GreenButton>({251, 777}, GUtil::text("equipon"));
    _equipBtn->setEnabled(false);
    listen(*_equipBtn, Button::TRIGGERED, [this] {
        send<PutOnEquipCmd>(_chosen, owned([this] { closeSelf(); }));
        SoundManager::playSound("click");
    });
}

void ChooseEquipToEquipPanel::opened() {
    if (GameModel::ins().equips(_type)) return showEquips();
    send<GetUserEquipByTypeCmd>(_type, owned([this] { showEquips(); }));
}

void ChooseEquipToEquipPanel::showEquips() {
    RefList<UserEquip>* equips = GameModel::ins().equips(_type);
    if (!equips) return;
    // The ticks are flags on the records themselves. One left by another popup would show here as
    // chosen while `_chosen` is still empty.
    clearTicks(*equips);
    _list->shareSource(*equips);
}

void ChooseEquipToEquipPanel::choose(const Ref<UserEquip>& equip) {
    // Ticking B after A must clear A by hand; the refresh then redraws the rows.
    if (_chosen && _chosen != equip) _chosen->selected = false;
    _chosen = equip;
    _list->refresh();
    _equipBtn->setEnabled(true);
    tellGuide(GuideLesson::Equipment, GuideEvent::EQUIP_SELECTED);
}

} // namespace kordane
