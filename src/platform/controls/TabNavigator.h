#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/TabBar.h"

namespace kordane {

/// The pages of a tab bar. Each is made when its tab is first shown and kept, and they slide in the order of the tabs.
class TabNavigator : public ScreenNavigator {
public:
    TabNavigator(const Ref<TabBar>& tabs, std::vector<Factory> pages) : _shownIndex(tabs->selectedIndex()) {
        for (size_t i = 0; i < pages.size(); ++i) addKeptScreen(std::to_string(i), std::move(pages[i]));
        showScreen(std::to_string(_shownIndex));
        listen(*tabs, TabBar::CHANGE, [this, bar = tabs.get()] {
            const int index = bar->selectedIndex();
            showScreen(std::to_string(index), index < std::exchange(_shownIndex, index));
        });
    }

private:
    int _shownIndex;
};

} // namespace kordane
