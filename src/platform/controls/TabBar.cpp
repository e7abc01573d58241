/*
 * Lines up one button per label and routes each button's trigger into setSelectedIndex, which
 * restyles all tabs and signals the change.
 */
#include "platform/controls/TabBar.h"

#include <utility>

namespace kordane {

TabBar::TabBar(const std::vector<std::string>& labels, double tabWidth, double gap) {
    for (const std::string& label : labels) {
        const auto index = static_cast<int>(_tabs.size());
        const auto& tab = _tabs.emplace_back(add<Button>(Theme::ins().tab(), label));
        if (tabWidth > 0) tab->setWidth(tabWidth);
        tab->x = index * (tab->width() + gap);
        listen(*tab, Button::TRIGGERED, [this, index] { setSelectedIndex(index); });
    }
    // The selection starts at -1, so that this call counts as a change and marks the first tab.
    setSelectedIndex(0);
}

void TabBar::setSelectedIndex(int index) {
    if (index == _selected || index < 0 || std::cmp_greater_equal(index, _tabs.size())) return;
    // Stored before the dispatch, as listeners read the new index from the bar.
    _selected = index;
    for (size_t i = 0; i < _tabs.size(); ++i) _tabs[i]->showSelected(std::cmp_equal(i, index));
    dispatch(CHANGE);
}

} // namespace kordane
