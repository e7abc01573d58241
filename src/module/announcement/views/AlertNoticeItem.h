#pragma once

#include "foundation/vos/dic/AlertNotice.h"
#include "platform/display/Node.h"

namespace kordane {

/// One long notice or help entry: title, time and content over a separator. It is as high as its content needs.
class AlertNoticeItem : public Node {
public:
    explicit AlertNoticeItem(const AlertNotice& notice);
};

} // namespace kordane
