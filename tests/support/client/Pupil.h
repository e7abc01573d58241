#pragma once

#include <chrono>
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

    /// Waits for the next hint that leaves something to tap, and for the screen under it to come to rest. False when
    /// none comes; true also as soon as `reached` holds.
    bool awaitHint(const std::function<bool()>& reached = {});
    /// Drags where the hand shows, or else touches the centre of the hole.
    void obey();
    /// Follows hints until the condition holds; fails the test when they run out or go round in a circle.
    void followUntil(const std::function<bool()>& reached);
    void followToStep(int wanted);

    /// None while there is no mask.
    std::optional<Rect> hole() const;
    bool isGuided() const;
    /// A mask that leaves nothing to tap and says nothing: the player can only wait, and does not know for what.
    bool seesBlankMask() const;
    /// The longest time for which a blank mask has been shown so far.
    std::chrono::milliseconds longestBlankMask() const;
    /// Of the record that the client holds.
    static int guideStep();

protected:
    void beforeFrame() override;

private:
    std::optional<Point> fingertip() const;
    void dragLikeTheHand();

    std::optional<int64_t> _blankSince;
    std::chrono::milliseconds _longestBlank{0};
};

} // namespace kordane
