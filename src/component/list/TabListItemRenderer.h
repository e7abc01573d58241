#pragma once

#include <string>

#include "component/dialog/InfoTips.h"
#include "foundation/utils/GUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"

namespace kordane {

/// One tab of a scrolling row of tabs.
struct TabItem {
    std::string label;
    bool isEnabled = true;
};

/// The row of the horizontal tab lists (chapters, trials, the handbook). A disabled tab cannot be selected; the only
/// tabs that are ever disabled are chapters yet to open, so a tap on one says so.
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
    }

    bool acceptsSelection() override {
        if (!data().isEnabled) InfoTips::ins().showInfo(GUtil::text("pveNotavaliable"));
        return data().isEnabled;
    }

    void selectionChanged() override { _tab->showSelected(isSelected()); }

    Ref<Button> _tab;
};

} // namespace kordane
