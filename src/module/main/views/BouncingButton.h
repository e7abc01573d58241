#pragma once

#include <memory>
#include <string>

#include "component/base/Buttons.h"
#include "platform/tween/Timeline.h"

namespace kordane {

/// A button of the control bar, which can bounce for the player's attention.
class BouncingButton : public TextureBtn {
public:
    static constexpr double REST_Y = -32;

    using TextureBtn::TextureBtn;

    /// Bounces once and then `repeats` more times. A bounce that was calmed goes on where it stood.
    void callAttention(int repeats);

    /// Comes to rest; true if it had called for attention since the last time.
    bool calm();

private:
    std::shared_ptr<Timeline> _bounce;
    bool _calling = false;
};

} // namespace kordane
