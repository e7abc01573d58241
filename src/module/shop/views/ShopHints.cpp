/*
 * Leads the player through the three tabs, where explain() selects a tab, puts the mask around its
 * button and lets the speaker describe it. The hints end after the last tab, or earlier if the tab
 * bar leaves the stage.
 */
#include "module/shop/views/ShopHints.h"

#include <array>
#include <utility>

#include "component/hint/Hints.h"
#include "foundation/utils/GUtil.h"
#include "platform/display/Stage.h"

namespace kordane {

ShopHints::ShopHints(Ref<TabBar> tabs) : _tabs(std::move(tabs)) {
    setSize(Stage::game().size());
    listen(*this, TAP, [this] { explain(_explained + 1); });
    listen(*this, REMOVED_FROM_STAGE, [] { hideHints(); });
    listen(*_tabs, REMOVED_FROM_STAGE, [this] { removeFromParent(); });
    explain(0);
}

void ShopHints::explain(size_t index) {
    constexpr std::array TEXT_KEYS{"spg1", "spg2", "spg3"};
    // The third tap arrives with index 3; leaving the stage then also hides mask and speaker
    // through the listener in the constructor.
    if (index == TEXT_KEYS.size()) return removeFromParent();

    _explained = index;
    _tabs->setSelectedIndex(static_cast<int>(index));
    GuideMaskManager::ins().showMask(_tabs->children().at(index)->stageBounds(), 0.3);
    NPCManager::ins().showNPC({25, 640}, GUtil::text(TEXT_KEYS.at(index)));
    // There is no parent yet when the constructor calls explain(0).
    if (parent()) bringToFront();
}

} // namespace kordane
