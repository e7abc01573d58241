/*
 * Holds the arena standing and books what fights, purchases and awards do to it. While no standing
 * is held, the bookings leave it empty and send nothing; otherwise each ends with `CHANGED`. A
 * change of VIP level is not booked here but makes the client ask for the standing again.
 */
#include "module/pvp/model/ArenaModel.h"

#include <utility>

#include "foundation/event/EventBus.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/Resync.h"

namespace kordane {

ArenaModel::ArenaModel() {
    if (const auto& user = GameModel::ins().userBase()) _vipLevel = user->vipLevel;
    listen(EventBus::ins(), GameEvent::USER_DATA_UPDATED, [this](const UserBase& user) {
        // A new VIP level gives the day another count of fights, which only the server can tell.
        const int level = user.vipLevel;
        // The first level heard has no earlier one and is compared with itself, so it asks for
        // nothing; going from 3 to 4 does, if a standing is held.
        if (std::exchange(_vipLevel, level).value_or(level) != level && _state) Resync::ins().ask(Holding::ARENA);
    });
}

void ArenaModel::take(ArenaState state) {
    _state = std::move(state);
    changed();
}

void ArenaModel::fightBought(int fightsLeft) {
    if (!_state) return;
    // `nextFightPrice` reads this count, so the next fight is priced higher at once.
    _state->pvpAddedCount = toInt(_state->pvpAddedCount + 1.0);
    _state->fightsLeft = fightsLeft;
    changed();
}

void ArenaModel::fought(const Ref<PvpDTO>& target, bool won) {
    GlobalVars& globals = GlobalVars::ins();
    // Cleared before anything else, so that an exchange from an earlier fight is not taken for
    // this one's.
    globals.friendrank = nullptr;
    if (!_state) return;
    _state->fightsLeft = std::max(0, _state->fightsLeft - 1);
    const auto& user = GameModel::ins().userBase();
    if (won && target && user && target->rank < _state->ownRank) {
        // The two ranks change places, which the rank-up display shows on the way back.
        PvpDTO& self = *globals.selfrank;
        self.rank = target->rank;
        self.userLevel = user->level;
        self.heroId = globals.leadHeroId;
        self.upOrDown = 1;
        self.name = user->name;
        self.userId = user->userId;

        globals.friendrank = target;
        // A smaller number is the better rank. With own rank 50 and target 20, the player gets 20
        // and the target 50; `self.rank` had to be read before this line overwrites the target's.
        target->rank = std::exchange(_state->ownRank, target->rank);
        target->upOrDown = 0;
    }
    changed();
}

void ArenaModel::awardCollected(Number nextAwardTime) {
    if (!_state) return;
    _state->isPvpAward = true;
    _state->nextPvpAwardTime = nextAwardTime;
    changed();
}

void ArenaModel::changed() const {
    EventBus::ins().dispatch(CHANGED);
}

} // namespace kordane
