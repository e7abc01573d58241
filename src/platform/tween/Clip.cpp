/*
 * Plays keyed node values against a frame clock. Each tick turns the time passed into fractions of
 * a frame, and each whole frame goes through `enter`, which runs that frame's scripts. `arrange`
 * sets the nodes from the frame plus its fraction, so movement stays smooth between frames.
 */
#include "platform/tween/Clip.h"

#include <algorithm>
#include <utility>

#include "platform/display/Juggler.h"

namespace kordane {

Clip::Track& Clip::Track::key(Prop prop, const std::vector<Key>& keys) {
    for (const NodeField field : fieldsOf(prop)) _curves.emplace_back(field, keys);
    return *this;
}

void Clip::Track::show(double frame) const {
    _node->visible = frame >= _first && std::floor(frame) <= _last;
    if (!_node->visible) return;
    for (const auto& [field, keys] : _curves) {
        const auto next = std::ranges::find_if(keys, [frame](const Key& key) { return key.frame > frame; });
        double& value = (*_node).*field;
        if (next == keys.begin() || next == keys.end()) {
            value = next == keys.begin() ? keys.front().value : keys.back().value;
        } else {
            // The curve comes from the key ahead, not the one behind. With linear keys of 0 at
            // frame 1 and 100 at frame 11, frame 6.5 gives 55.
            const Key& last = *std::prev(next);
            value = std::lerp(last.value, next->value,
                              eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
        }
    }
}

Clip::Track& Clip::track(Ref<Node> node, int first, int last) {
    return _tracks.emplace_back(std::move(node), first, last);
}

void Clip::play() {
    if (!isPlaying()) _playing = everyFrame(*this, [this](Seconds passed) { advance(passed); });
}

void Clip::stop() {
    _playing.cancel();
    _towardsNext = 0;
}

void Clip::gotoAndPlay(int frame) {
    _towardsNext = 0;
    // Plays before entering, so that a script of that frame can stop the clip again and the last
    // frame counts as an end.
    play();
    enter(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    enter(frame);
}

void Clip::gotoAndStop(const std::string& labelName) {
    if (const auto found = _labels.find(labelName); found != _labels.end()) gotoAndStop(found->second);
}

void Clip::arrange() {
    // The frame slack can let a frame in slightly early and leave the fraction below zero.
    for (const Track& each : _tracks) each.show(_frame + std::max(0.0, _towardsNext));
}

void Clip::onDispose() {
    _tracks.clear();
    _scripts.clear();
    Node::onDispose();
}

void Clip::advance(Seconds passed) {
    _towardsNext += passed.count() * FRAME_RATE;
    // Frame by frame, so that a slow device skips no script.
    while (isPlaying() && _towardsNext + FRAME_SLACK.count() >= 1) {
        _towardsNext -= 1;
        enter(_frame + 1);
    }
}

void Clip::enter(int frame) {
    _frame = std::clamp(frame, 1, _frameCount);
    const bool ends = _frame == _frameCount && isPlaying();
    if (ends) stop();

    // Copied out first, since a script may dispose the clip, which clears `_scripts`.
    std::vector<std::function<void()>> due;
    for (auto [each, end] = _scripts.equal_range(_frame); each != end; ++each) due.push_back(each->second);
    for (const auto& run : due) run();
    if (ends) dispatch(COMPLETE);
}

} // namespace kordane
