/*
 * Shows one piece of equipment and adapts its buttons to whether the player may act on it.
 * `showDetails` fills the card and decides through `_piece` what the main button does: strengthen
 * the piece, or merely close the popup. Both buttons close this popup after opening the next one.
 */
#include "module/equip/views/EquipDetailPanel.h"

#include "component/assets/AssetUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "module/equip/views/ChooseEquipToEquipPanel.h"
#include "module/equip/views/EquipStrenPanel.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"

namespace kordane {

EquipDetailPanel::EquipDetailPanel() : CardPanel("cardInfo", 536, Gold::Hidden) {
    addAt<Scale9Image>({321, 80}, uiTexture("panelInsideBg"), 299, 340);
    _details = addBlock<EquipPropertyDetails>();
    _details->y += 56;

    _changeBtn = addAt<BlueButton>({152, _operateBtn->y}, GUtil::text("change"));
    _changeBtn->setSize(_operateBtn->size());
    listen(*_changeBtn, Button::TRIGGERED, [this] {
        make<ChooseEquipToEquipPanel>(_piece->equipType)->show();
        closeSelf();
    });
}

void EquipDetailPanel::showDetails(const amf::Value& record, DetailKind kind) {
    _detailCard->showInfo(record);
    _details->showInfo(record);

    // An award never sets `_piece`, even if its record is a `UserEquip`, so it can't be
    // strengthened or changed from here.
    _piece = kind == DetailKind::Award ? nullptr : record.record<UserEquip>();
    _changeBtn->visible = _piece && kind == DetailKind::Own;
    // Beside the change button at 152 the main one stands at 352; alone it takes 252, midway
    // between them.
    _operateBtn->x = _changeBtn->visible ? 352 : 252;
    _operateBtn->setLabel(GUtil::text(_piece ? "stren" : "confirm"));
    _operateBtn->setEnabled(!_piece || !atLevelCap(*_piece));
}

void EquipDetailPanel::operate() {
    if (_piece) make<EquipStrenPanel>(_piece)->show();
    closeSelf();
}

} // namespace kordane
