#include "component/base/PopUp.h"

#include <utility>

#include "platform/tween/Tween.h"

namespace kordane {

PopUp::PopUp() {
    listen(*this, ADDED_TO_STAGE, [this] {
        place();
        tween(*this, 0.4s).from(Prop::Alpha, 0.3).from(Prop::Scale, 0.75);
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
