/*
 * Turns a share of time into a share of progress. Several out curves are the in curve run
 * backwards through `rest`, and the in-out curves join two half-size copies at 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace kordane {
namespace {

constexpr double OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

// Dips below 0 before it rises: time 0.5 with an overshoot of 1.70158 gives about -0.088, so
// BackOut passes 1 there, at about 1.088.
double backIn(double time, double overshoot) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

double bounceOut(double time) {
    // 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at time 1 / 2.75 the first gives 1 +
    // 0, the second 0.25 + 0.75.
    const auto arc = [time](double centre, double floor) { return 7.5625 * std::pow(time - centre / 2.75, 2) + floor; };
    if (time < 1 / 2.75) return arc(0, 0);
    if (time < 2 / 2.75) return arc(1.5, 0.75);
    if (time < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

} // namespace

double eased(Ease ease, double time) {
    if (time <= 0) return 0;
    // Lands on 1 itself, where the ExpoOut formula would stop at about 0.999.
    if (time >= 1) return 1;
    const double rest = 1 - time;
    switch (ease) {
        case Ease::Linear:
            return time;
        case Ease::QuadIn:
            return time * time;
        case Ease::QuadOut:
            return 1 - rest * rest;
        case Ease::QuadInOut:
            return time < 0.5 ? 2 * time * time : 1 - 2 * rest * rest;
        case Ease::CubicOut:
            return 1 - rest * rest * rest;
        case Ease::ExpoOut:
            return 1 - std::exp2(-10 * time);
        case Ease::BackIn:
            return backIn(time, OVERSHOOT);
        case Ease::BackOut:
            return 1 - backIn(rest, OVERSHOOT);
        case Ease::BackInOut:
            return time < 0.5 ? backIn(2 * time, OVERSHOOT * 1.525) / 2 : 1 - backIn(2 * rest, OVERSHOOT * 1.525) / 2;
        case Ease::BounceOut:
            return bounceOut(time);
        case Ease::ElasticOut:
            return 1 - std::exp2(-10 * time) * std::cos(time * 2 * std::numbers::pi / ELASTIC_PERIOD);
    }
    return time;
}

} // namespace kordane
