#pragma once

#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"

namespace kordane {

/// One tab of a scrolling row of tabs.
struct TabItem {
    std::string label;
    bool isEnabled = true;
};

/// The row of the horizontal tab lists (chapters, trials, the handbook). No touch reaches a disabled tab.
class TabListItemRenderer : public ItemRenderer<TabItem> {
public:
    explicit TabListItemRenderer(double tabWidth = 170) : _tab(add<Button>(Theme::ins().tab())) {
        _tab->touchable = false;
        _tab->setWidth(tabWidth);
        setSize(_tab->size());
    }

private:
    void commitData() override {
        _tab->setLabel(data().label);
        _tab->setEnabled(data().isEnabled);
        touchable = data().isEnabled;
    }

    void selectionChanged() override { _tab->showSelected(isSelected()); }

    Ref<Button> _tab;
};

} // namespace kordane
