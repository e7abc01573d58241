#pragma once

#include <optional>

#include "component/base/GameScreen.h"
#include "module/pvp/model/ArenaState.h"
#include "module/pvp/views/RankAward.h"

namespace kordane {

/// The arena: the player's rank with its award, the fights left today, and the players to challenge. It is made for
/// every visit and asks for its state once; until that has come, its controls do nothing.
class PvpScreen : public GameScreen {
public:
    PvpScreen();

    /// None until the server has told it.
    const std::optional<ArenaState>& state() const { return _state; }

private:
    void addFightsLine();
    void addStanding();
    void showState(const ArenaState& state);
    void showFirstVisitHint();

    void startCountdown(Number endTime);
    void showCountdown();
    void collectAward();

    void setFightsLeft(int count);
    void offerFight();
    void challenge(const Ref<PvpDTO>& target);
    void fightStarted(const Ref<PvpDTO>& target);

    std::optional<ArenaState> _state;
    Ref<Label> _fightsT;
    Ref<YellowButton> _addFightBtn;
    Ref<TextField> _rankT;
    Ref<RankAward> _award;
    Ref<GreenButton> _collectBtn;
    Ref<TextField> _countdownT;
    Ref<Node> _challengers;
    Handle _countdown;
};

} // namespace kordane
