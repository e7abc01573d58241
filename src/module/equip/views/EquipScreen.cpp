/*
 * Builds the tabs of the equipment screen and a factory for the page behind each. Tabs and pages
 * are matched by position, so the three labels must stay in the order of the type constants that
 * the loop runs through.
 */
#include "module/equip/views/EquipScreen.h"

#include <utility>
#include <vector>

#include "component/assets/SoundManager.h"
#include "foundation/consts/EquipTypeConst.h"
#include "foundation/utils/GUtil.h"
#include "module/equip/views/EquipFrame.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TabNavigator.h"

namespace kordane {

EquipScreen::EquipScreen() {
    const auto tabs =
        addAt<TabBar>({20, 8}, std::vector{GUtil::text("weapon"), GUtil::text("clothe"), GUtil::text("talisman")});
    listen(*tabs, TabBar::CHANGE, [] { SoundManager::playSound("click"); });

    std::vector<ScreenNavigator::Factory> pages;
    for (int type = EquipTypeConst::EQUIP_TYPE_ATTACK; type <= EquipTypeConst::EQUIP_TYPE_LIFE; ++type) {
        // Captures `type` by value, because the loop variable is gone by the time a factory runs
        // later.
        pages.emplace_back([type] { return make<EquipFrame>(type); });
    }
    add<TabNavigator>(tabs, std::move(pages));
}

} // namespace kordane
