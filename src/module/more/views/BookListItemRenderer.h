#pragma once

#include "component/frame/ItemFrame.h"
#include "platform/amf/Value.h"
#include "platform/controls/List.h"

namespace kordane {

/// A tile of the handbook for a `Hero` or `Equip` row: its picture once the player has owned it, a lock until then.
class BookListItemRenderer : public ItemRenderer<amf::Value> {
public:
    BookListItemRenderer();

private:
    void commitData() override;

    Ref<ItemFrame> _itemFrame;
};

} // namespace kordane
