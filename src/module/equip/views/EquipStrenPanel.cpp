#include "module/equip/views/EquipStrenPanel.h"

#include <utility>

#include "component/dialog/InfoTips.h"
#include "foundation/service/Command.h"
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
}

void EquipStrenPanel::showEquip() {
    _details->showInfo(*_equip);
    _operateBtn->setEnabled(!atLevelCap(*_equip));
}

void EquipStrenPanel::operate() {
    send<StrenEquipCmd>(_equip, owned([this, promised = strenValueText(*_equip)] {
                            InfoTips::ins().showInfo(GUtil::text("strenSucs") + "! " + promised);
                            showEquip();
                            _vipLine->showInfo(_equip->levelUpRate);
                        }));
}

} // namespace kordane
