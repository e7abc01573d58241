#pragma once

#include "component/frame/ItemFrame.h"
#include "foundation/vos/bean/BornItem.h"
#include "platform/controls/List.h"
#include "platform/text/TextField.h"

namespace kordane {

/// One thing that a rebirth takes, with the count held against the count needed.
class RebornPropsListItemRenderer : public ItemRenderer<Ref<BornItem>> {
public:
    explicit RebornPropsListItemRenderer(bool isHero);

private:
    void commitData() override;

    bool _isHero;
    Ref<ItemFrame> _itemFrame;
    Ref<TextField> _nameT;
    Ref<TextField> _countT;
};

} // namespace kordane
