#pragma once

#include "foundation/vos/dic/Pve.h"
#include "module/shadowroad/views/SpeechBubble.h"
#include "platform/controls/ImageLoader.h"
#include "platform/display/Node.h"

namespace kordane {

/// The reveal of a chapter that has just opened: its boss over the darkened stage, until the first touch.
class NewPveOpenMask : public Node {
public:
    explicit NewPveOpenMask(const Pve& chapter);

private:
    void leave();

    Ref<ImageLoader> _boss;
    Ref<SpeechBubble> _bubble;
    Handle _touch;
};

} // namespace kordane
