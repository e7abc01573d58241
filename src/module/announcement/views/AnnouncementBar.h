#pragma once

#include "foundation/vos/dic/SysNotice.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The bar at the top across which the system notices scroll, one after another. It fetches them itself.
class AnnouncementBar : public Node {
public:
    AnnouncementBar();

private:
    void showNext();

    Ref<Label> _text;
    RefList<SysNotice> _notices;
    size_t _next = 0;
};

} // namespace kordane
