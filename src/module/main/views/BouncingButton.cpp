#include "module/main/views/BouncingButton.h"

#include <utility>

namespace kordane {

void BouncingButton::callAttention(int repeats) {
    constexpr double TOP_Y = -80;
    _calling = true;
    if (_bounce && _bounce->active()) {
        _bounce->paused = false;
        return;
    }
    _bounce = timeline(*this);
    _bounce->append(*this, 0.3s).to(Prop::Y, TOP_Y).ease(Ease::ExpoOut);
    _bounce->append(*this, 1s).to(Prop::Y, REST_Y).ease(Ease::BounceOut);
    // A play lasts two seconds, of which the button rests for the last 0.7.
    _bounce->append(*this, 0.7s);
    _bounce->repeat(repeats, 1.1s);
}

bool BouncingButton::calm() {
    if (_bounce) _bounce->paused = true;
    y = REST_Y;
    return std::exchange(_calling, false);
}

} // namespace kordane
