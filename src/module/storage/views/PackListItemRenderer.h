#pragma once

#include "component/list/ItemListItemRenderer.h"
#include "foundation/vos/bean/UserPack.h"

namespace kordane {

/// One item of the storage: picture, name, count and description. It offers no action.
class PackListItemRenderer : public ItemListItemRenderer<UserPack> {
public:
    PackListItemRenderer();

private:
    void commitData() override;

    Ref<TextField> _descT;
    Ref<TextField> _countT;
};

} // namespace kordane
