/*
 * Turns passed time into a frame number and swaps the image's texture when that number changes.
 */
#include "platform/display/MovieClip.h"

#include <utility>

#include "platform/display/Juggler.h"

namespace kordane {

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : Image(frames.empty() ? Texture{} : frames.front()), fps(framesPerSecond), _frames(std::move(frames)) {
    // A clip whose pictures are missing still takes its turn and completes.
    if (_frames.empty()) _frames.emplace_back();
}

void MovieClip::play() {
    // The time is kept, so a clip that has run to its end needs stop() to start from the front.
    if (!isPlaying()) _playing = everyFrame(*this, [this](Seconds passed) { advanceTime(passed); });
}

void MovieClip::stop() {
    _playing.cancel();
    _time = {};
    showFrame(0);
}

void MovieClip::advanceTime(Seconds passed) {
    if (!isPlaying() || passed <= 0s) return;
    const Seconds total{static_cast<double>(_frames.size()) / fps};
    _time += passed;
    // A long step can pass the end several times: 6 frames at 12 a second last 0.5, so 1.2
    // completes twice and leaves 0.2, which is frame 2. A listener may stop the clip in between.
    while (isPlaying() && _time + FRAME_SLACK >= total) {
        showFrame(_frames.size() - 1);
        _time = loop ? _time - total : total;
        if (!loop) _playing.cancel();
        dispatch(COMPLETE);
    }
    // The slack also lifts a time that looping left just below 0.
    if (isPlaying()) showFrame(std::min(static_cast<size_t>((_time + FRAME_SLACK).count() * fps), _frames.size() - 1));
}

void MovieClip::showFrame(size_t frame) {
    if (std::exchange(_frame, frame) != frame) setTexture(_frames[frame]);
}

} // namespace kordane
