#pragma once

#include "platform/display/Image.h"

namespace kordane {

/// An on/off switch whose thumb slides when it is tapped.
class ToggleSwitch : public Box {
public:
    /// The player has moved the switch.
    static constexpr EventType<> CHANGE{"change"};

    explicit ToggleSwitch(bool on = false);

    bool isSelected() const { return _on; }

private:
    double thumbX() const;

    bool _on;
    Ref<Image> _onTrack;
    Ref<Image> _thumb;
};

} // namespace kordane
