#pragma once

#include <string>

#include "foundation/vos/model/UserHero.h"
#include "platform/core/Callback.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/tween/Clip.h"

namespace kordane {

/// The base of the clips that celebrate a hero's growth. One plays over the whole game, takes every touch meanwhile
/// and leaves by itself.
class GrowthClip : public Clip {
public:
    void start();
    /// Calls back when the clip has left, or at once if it has.
    void whenOver(Callback<> over);

protected:
    /// Darkens the game for its whole length.
    explicit GrowthClip(int frameCount);

    /// A picture of the clips' folder, centred on the heart of the scene.
    Ref<Image> addPicture(const std::string& pictureName);
    Ref<Node> addCard(const Ref<UserHero>& hero);
    /// A wheel of light that opens on that frame and turns to the end.
    void addRays(int frame, Color tint);
    /// A flash, and copies of a picture flung outwards.
    void addBurst(int frame, const std::string& pictureName);
    /// A line of calligraphy that is stamped below the card.
    void addWords(int frame, const std::string& pictureName);

    /// The direction of the `index`th of `count` spokes.
    static Point spoke(size_t index, size_t count);

    /// Its origin is the middle of the card.
    Ref<Node> _scene;

private:
    int _lastFrame;
    Callback<> _over;
};

} // namespace kordane
