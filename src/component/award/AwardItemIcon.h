#pragma once

#include "component/assets/TextfieldFactory.h"
#include "component/frame/ItemFrame.h"
#include "foundation/vos/dic/AwardItem.h"

namespace kordane {

/// A plain award cell: the item's icon in its rarity frame, its amount, and its name underneath.
class AwardItemIcon : public Node {
public:
    explicit AwardItemIcon(Color textColor = TEXT_BROWN);

    void showInfo(const Ref<AwardItem>& award);
    /// From now on a tap opens the detail popup of what the award grants.
    void initTouchEvent();

private:
    Ref<ItemFrame> _itemFrame;
    Ref<TextField> _nameT;
    Ref<TextField> _countT;
    Ref<AwardItem> _taward;
};

} // namespace kordane
