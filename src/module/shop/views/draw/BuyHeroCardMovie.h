#pragma once

#include <string>

#include "platform/amf/Value.h"
#include "platform/display/Image.h"
#include "platform/tween/Clip.h"

namespace kordane {

/// The summoning of a drawn hero, over the whole game: the five elements gather in a seal, a card rises from it and
/// trembles, and then turns over in a burst of its rarity's colour. It takes every touch while it plays.
class BuyHeroCardMovie : public Clip {
public:
    /// A `UserHero` or a `UserSoul`.
    explicit BuyHeroCardMovie(const amf::Value& won);

private:
    static Ref<Image> addSprite(Node& parent, const std::string& picture, Point centre = {}, Color tint = WHITE);

    void openSeal();
    void gatherElements();
    void shine(Color rarity);
    void burst();
    void turnCard(const amf::Value& won);
    void announce(const std::string& caption, int star);

    /// Its origin is the card's centre, and it quakes as the card turns.
    Ref<Node> _scene;
};

} // namespace kordane
