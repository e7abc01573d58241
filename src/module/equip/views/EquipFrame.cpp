/*
 * Keeps one page of equipment in step with the model. The constructor shows what the model holds
 * and asks for the list if there is none. Later changes arrive as `EQUIP_CHANGED` on the event bus
 * and lead back to `showEquips`. Strengthening and selling are left to popups opened from here.
 */
#include "module/equip/views/EquipFrame.h"

#include "component/assets/SoundManager.h"
#include "component/base/Buttons.h"
#include "component/list/ListToolbar.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/model/UserEquip.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/equip/views/ChooseEquipToSellPanel.h"
#include "module/equip/views/EquipStrenPanel.h"
#include "platform/controls/Button.h"

namespace kordane {

EquipFrame::EquipFrame(int type) : _type(type) {
    const auto sell = make<YellowButton>(GUtil::text("sell"));
    sell->setSize(116, 52);
    listen(*sell, Button::TRIGGERED, [type] {
        // The sell popup reads the model's list once, in its constructor, so it isn't opened
        // before that list is there.
        if (GameModel::ins().equips(type)) make<ChooseEquipToSellPanel>(type)->open(40);
        SoundManager::playSound("click");
    });

    _list = addAt<SortFilterList<EquipListItemRenderer>>({28, 142}, 658,
                                                         ListTools{.caption = GUtil::text("equipDesc"), .lead = sell});
    listen(*_list, GameEvent::SHOW_EQUIP_STREN_PANEL,
           [](const Ref<UserEquip>& equip) { make<EquipStrenPanel>(equip)->show(); });

    listen(EventBus::ins(), GameEvent::EQUIP_CHANGED, [this](const EquipChange& change) {
        // The bus carries changes of other types too, and this page shows one.
        if (change.type == _type) showEquips();
    });

    showEquips();
    // Comes after the listener is in place, so that the answer's event finds it. An empty list
    // counts as loaded and isn't asked for again.
    if (!GameModel::ins().equips(type)) reloadData();
}

void EquipFrame::showEquips() {
    const RefList<UserEquip>* equips = GameModel::ins().equips(_type);
    if (!equips) return;
    // The same pieces, as after a strengthening, stay where the player has scrolled them.
    if (*equips == _list->source() && *equips == _list->shown())
        _list->refresh();
    else
        _list->setSource(*equips);
}

// Needs no callback: the listener in the constructor shows the pieces when they arrive.
void EquipFrame::reloadData() const {
    send<GetUserEquipByTypeCmd>(_type);
}

} // namespace kordane
