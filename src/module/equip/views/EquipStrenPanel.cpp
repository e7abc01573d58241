#include "module/equip/views/EquipStrenPanel.h"

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/service/Command.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "module/equip/controller/EquipCmds.h"

namespace kordane {

EquipStrenPanel::EquipStrenPanel(Ref<UserEquip> equip)
    : CardPanel("stren", 634, Gold::Shown),
      _equip(std::move(equip)),
      _details(addBlock<EquipStrenPropertyDetails>()),
      _vipLine(addAt<VipExpCriticalContainer>({28, 474})) {
    _operateBtn->setLabel(GUtil::text("stren"));
    _detailCard->showInfo(_equip);
    showEquip();
    // Pieces that are fetched anew come as new records: the popup follows the one that the client holds now, so that
    // it prices the level that the server holds.
    listen(EventBus::ins(), GameEvent::EQUIP_CHANGED, [this](const EquipChange& change) {
        if (change.type != _equip->equipType || !change.data) return;
        const auto held = ArrayUtil::findBy(*change.data, &UserEquip::id, _equip->id);
        if (!held || held == _equip) return;
        _equip = held;
        _detailCard->showInfo(_equip);
        showEquip();
    });
}

void EquipStrenPanel::showEquip() {
    _details->showInfo(*_equip);
    _operateBtn->setEnabled(!atLevelCap(*_equip));
}

void EquipStrenPanel::operate() {
    send<StrenEquipCmd>(
        _equip, owned([this, promised = strenValueText(*_equip)](bool asHeld) {
            // From another level than the one held, the promise was of figures that the piece had
            // left: the tip names what it has now.
            InfoTips::ins().showInfo(GUtil::text("strenSucs") + "! " + (asHeld ? promised : strenNowText(*_equip)));
            showEquip();
            _vipLine->showInfo(_equip->levelUpRate);
        }));
}

} // namespace kordane
