#pragma once

#include "component/frame/ItemFrame.h"
#include "foundation/vos/dic/AwardItem.h"
#include "platform/controls/List.h"
#include "platform/text/TextField.h"

namespace kordane {

/// An award cell, 117 wide, with its name underneath. Its picture and frame follow the award's item group. The name
/// keeps inside the cell, so that the names of two cells side by side never run together.
class AwardListItemRenderer : public ItemRenderer<Ref<AwardItem>> {
public:
    static constexpr double WIDTH = 117;
    /// On either side of the name, within the cell: five glyphs still fit on a line.
    static constexpr double NAME_MARGIN = 3;

    explicit AwardListItemRenderer(double cellHeight = 190);

private:
    void commitData() override;
    bool acceptsSelection() override { return false; }

    Ref<ItemFrame> _itemFrame;
    Ref<TextField> _nameT;
    Ref<TextField> _countT;
    Ref<Image> _soulIcon;
};

} // namespace kordane
