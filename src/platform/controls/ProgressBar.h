#pragma once

#include <utility>

#include "platform/display/Image.h"

namespace kordane {

/// A fill that covers a share of its track. It is as large as the track's picture until it is given a size.
class ProgressBar : public Box {
public:
    ProgressBar(Texture track, Texture fill)
        : Box(track.width(), track.height()),
          _track(add<Scale9Image>(std::move(track))),
          _fill(add<Scale9Image>(std::move(fill))) {
        setValue(0);
    }

    double value() const { return _value; }

    /// From 0 to 1; anything else, also a number that is none, stops at the nearer end or at 0.
    void setValue(double value) {
        _value = value > 0 ? std::min(value, 1.0) : 0;
        _track->setSize(size());
        _fill->setSize(size().width * _value, size().height);
    }

protected:
    void resized() override { setValue(_value); }

private:
    Ref<Scale9Image> _track;
    Ref<Scale9Image> _fill;
    double _value = 0;
};

} // namespace kordane
