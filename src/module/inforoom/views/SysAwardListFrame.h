#pragma once

#include "component/list/ItemList.h"
#include "module/inforoom/views/SysAwardsListItemRenderer.h"

namespace kordane {

/// The page of task awards. It fetches them when the ones that the client keeps may be out of date.
class SysAwardListFrame : public Node {
public:
    SysAwardListFrame();

private:
    void showAwards();

    Ref<ItemList<SysAwardsListItemRenderer>> _list;
};

} // namespace kordane
