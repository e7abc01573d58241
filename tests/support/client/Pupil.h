#pragma once

#include <optional>

#include "support/client/Driver.h"

namespace kordane {

/// A new player who knows nothing of the game and only does what the guide shows.
class Pupil : public Driver {
public:
    static constexpr Point THUMB{320, 750};
    static constexpr Point SKIP_ZONE{570, 50};

    using Driver::Driver;

    /// From the login to the story, or to the step at which the player stopped.
    void arrive();
    /// From the beginning of the story to the picker.
    void skipStory();

    /// Waits for the next hint, and for the screen under it to come to rest. False when none comes.
    bool awaitHint();
    /// Drags where the hand shows, or else touches the centre of the hole.
    void obey();
    /// Follows hints until the condition holds; fails the test when they run out or go round in a circle.
    void followUntil(const std::function<bool()>& reached);
    void followToStep(int wanted);

    /// None while there is no mask.
    std::optional<Rect> hole() const;
    bool isGuided() const;
    /// Of the record that the client holds.
    static int guideStep();

private:
    std::optional<Point> fingertip() const;
    void dragLikeTheHand();
};

} // namespace kordane
