#pragma once

#include <string>

#include "platform/tween/Clip.h"

namespace kordane {

/// One scene of the story, with the means that all of them use. Its frames count from its own beginning.
class StoryScene : public Clip {
public:
    static constexpr Point MIDDLE{320, 480};

    explicit StoryScene(int frameCount);

    const int length;

    /// Lays a picture over those before it.
    Track& put(const std::string& picture, Point centre = MIDDLE, double scale = 1);
    Track& put(const Ref<Node>& node) { return track(_set->addChild(node)); }
    /// Keys of an alpha that rises from `first` on and is gone again at `last`.
    static std::vector<Key> fade(int first, int last, int ramp = 12);
    /// Keys that go back and forth between two values through the whole scene.
    std::vector<Key> sway(double from, double to, int period, int phase = 0, Ease ease = Ease::QuadInOut) const;

    /// Small pictures that cross the scene along `travel`, each in its own time.
    void scatter(const std::string& picture, int count, Point travel);
    void shake(const std::vector<int>& frames);
    void flash(int frame, Color colour = WHITE);
    void sound(int frame, const char* soundName);
    /// Two captions, one for each half of the scene.
    void narrate(const std::string& first, const std::string& second);

private:
    Ref<Node> _set; ///< what the camera sees
};

} // namespace kordane
