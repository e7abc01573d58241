#pragma once

namespace kordane {

/// The standard easing curves.
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    ExpoOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceOut,
    ElasticOut
};

/// How far along the curve is at `time`, both from 0 to 1.
double eased(Ease ease, double time);

} // namespace kordane
