#pragma once

#include <optional>

#include "component/base/GameScreen.h"
#include "module/pvp/model/ArenaModel.h"
#include "module/pvp/views/RankAward.h"

namespace kordane {

/// The arena: the player's rank with its award, the fights left today, and the players to challenge, as `ArenaModel`
/// holds them. It is made for every visit and asks for the standing once; until that has come, its controls do nothing.
class PvpScreen : public GameScreen {
public:
    PvpScreen();

private:
    void addFightsLine();
    void addStanding();
    void showState();
    void showFirstVisitHint();

    void startCountdown();
    void showCountdown();
    void collectAward();

    void offerFight();
    void priceFight(int price);
    void challenge(const Ref<PvpDTO>& target);
    void fightAgainst(const Ref<PvpDTO>& target);

    static const std::optional<ArenaState>& state() { return ArenaModel::ins().state(); }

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
