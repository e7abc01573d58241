#pragma once

#include "component/detail/CardPanel.h"

namespace kordane {

/// The hero, or the souls, that a draw has won.
class GotHeroPanel : public CardPanel {
public:
    /// The step of the guide in which the player draws.
    static constexpr int GUIDE_STEP = 7;

    GotHeroPanel();

    /// A `UserHero` or a `UserSoul`; it comes before the opening.
    void showDetails(const amf::Value& record);

private:
    void operate() override { closeSelf(); }
};

} // namespace kordane
