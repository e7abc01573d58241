#pragma once

#include <vector>

#include "platform/core/Time.h"
#include "platform/display/Image.h"

namespace kordane {

/// A run of textures shown at a frame rate. It waits on its first frame until it is told to play.
class MovieClip : public Image {
public:
    /// Sent when the time reaches the end: once, or after every cycle of a looping clip.
    static constexpr EventType<> COMPLETE{"complete"};

    explicit MovieClip(std::vector<Texture> frames, double framesPerSecond = 12);

    double fps;
    bool loop = true;

    void play();
    /// Halts and goes back to the first frame.
    void stop();
    bool isPlaying() const { return _playing.active(); }
    size_t currentFrame() const { return _frame; }

    void advanceTime(Seconds passed);

private:
    void showFrame(size_t frame);

    std::vector<Texture> _frames;
    size_t _frame = 0;
    Seconds _time{};
    Handle _playing;
};

} // namespace kordane
