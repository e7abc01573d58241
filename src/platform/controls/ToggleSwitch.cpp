/*
 * Stacks the on track over the off track and fades it in or out while the thumb slides. A tap
 * flips the state, starts both tweens and signals at once, without waiting for them.
 */
#include "platform/controls/ToggleSwitch.h"

#include "platform/controls/Theme.h"
#include "platform/tween/Tween.h"

namespace kordane {

ToggleSwitch::ToggleSwitch(bool on) : _on(on) {
    const Theme& theme = Theme::ins();
    // The off track sets the size, which thumbX needs for the first placing of the thumb.
    setSize(add<Image>(theme.texture("toggle-off-track"))->size());
    _onTrack = add<Image>(theme.texture("toggle-on-track"));
    _onTrack->alpha = on ? 1 : 0;
    _thumb = add<Image>(theme.texture("toggle-thumb"));
    _thumb->setPosition(thumbX(), (size().height - _thumb->height()) / 2);

    listen(*this, TAP, [this] {
        _on = !_on;
        tween(*_thumb, 0.15s).to(Prop::X, thumbX());
        tween(*_onTrack, 0.15s).to(Prop::Alpha, _on ? 1 : 0);
        dispatch(CHANGE);
    });
}

double ToggleSwitch::thumbX() const {
    return _on ? size().width - _thumb->width() : 0;
}

} // namespace kordane
