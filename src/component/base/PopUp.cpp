#include "component/base/PopUp.h"

#include <utility>

#include "platform/tween/Tween.h"

namespace kordane {

PopUp::PopUp() {
    listen(*this, ADDED_TO_STAGE, [this] {
        place();
        // While it swells its controls are not where they will be, and a touch meant for what lies under a guide's
        // hole could land on one of them.
        touchable = false;
        tween(*this, 0.4s).from(Prop::Alpha, 0.3).from(Prop::Scale, 0.75).then(owned([this] {
            touchable = !_closing;
        }));
    });
    listen(*this, REMOVED_FROM_STAGE, [this] {
        killTweens(*this);
        alpha = 1;
        setScale(1);
        touchable = true;
        _closing = false;
    });
}

void PopUp::shrinkAway(Callback<> gone) {
    if (!isOpen()) return;
    _closing = true;
    touchable = false;
    tween(*this, 0.3s).to(Prop::Alpha, 0.1).to(Prop::Scale, 0.85).then(std::move(gone));
}

} // namespace kordane
