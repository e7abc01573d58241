#pragma once

#include "component/frame/ItemFrame.h"
#include "foundation/vos/dic/AwardItem.h"
#include "platform/controls/List.h"
#include "platform/text/TextField.h"

namespace kordane {

/// An award cell, 117 wide, with its name underneath. Its picture and frame follow the award's item group.
class AwardListItemRenderer : public ItemRenderer<Ref<AwardItem>> {
public:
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
