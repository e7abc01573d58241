#pragma once

#include <array>

#include "component/award/AwardMoneyIcon.h"

namespace kordane {

/// The box that a place in the ranking wins.
inline Texture rankAwardPicture(int rank) {
    constexpr std::array BEST_THREE{"award1", "awBoxIcon", "award3"};
    return uiTexture(rank >= 1 && rank <= 3 ? BEST_THREE[static_cast<size_t>(rank - 1)] : "awLiftIcon");
}

/// The gold and the repute that go with a rank.
class RankAward : public Node {
public:
    /// `reputeAt` is where the repute stands from the gold.
    RankAward(const TextStyle& style, Point reputeAt)
        : _gold(add<AwardMoneyIcon>(style)), _repute(addAt<AwardMoneyIcon>(reputeAt, style)) {
        touchable = false;
    }

    void show(int goldMoney, int repute) {
        _gold->showInfo("goldMoneyIcon", goldMoney);
        _repute->showInfo("reputIcon", repute);
    }

private:
    Ref<AwardMoneyIcon> _gold;
    Ref<AwardMoneyIcon> _repute;
};

} // namespace kordane
