/*
 * Adds a strengthen button to the common equipment row. A click doesn't open the popup itself but
 * bubbles the row's piece upwards, where `EquipFrame` listens on its list.
 */
#pragma once

#include "component/assets/SoundManager.h"
#include "component/base/Buttons.h"
#include "component/dialog/DetailCardOpener.h"
#include "foundation/event/GameEvent.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/HeroGrowth.h"
#include "module/equip/views/EquipRow.h"
#include "platform/controls/Button.h"

namespace kordane {

/// A row of the equipment screen. Below its cap the piece can be strengthened from here.
class EquipListItemRenderer : public EquipRow {
public:
    EquipListItemRenderer() {
        _detailKind = DetailKind::InList;
        listen(*_strenBtn, Button::TRIGGERED, [this] {
            bubble(GameEvent::SHOW_EQUIP_STREN_PANEL, data());
            SoundManager::playSound("click");
        });
    }

private:
    void commitData() override {
        // The common parts are filled first; the cap then decides between badge and button, so
        // that exactly one of them is visible.
        EquipRow::commitData();
        _maxImg->visible = atLevelCap(*data());
        _strenBtn->visible = !_maxImg->visible;
    }

    Ref<GreenButton> _strenBtn = addActionButton<GreenButton>(GUtil::text("stren"));
};

} // namespace kordane
