#pragma once

#include <string>
#include <vector>

#include "platform/controls/Button.h"

namespace kordane {

/// A row of tabs of which one is selected: the first, to begin with.
class TabBar : public Node {
public:
    static constexpr EventType<> CHANGE{"change"};

    /// A `tabWidth` of 0 leaves the tabs as wide as their skin.
    explicit TabBar(const std::vector<std::string>& labels, double tabWidth = 0, double gap = 0);

    int selectedIndex() const { return _selected; }
    /// Signals `CHANGE` when it differs; an index without a tab is ignored.
    void setSelectedIndex(int index);

private:
    std::vector<Ref<Button>> _tabs;
    int _selected = -1;
};

} // namespace kordane
