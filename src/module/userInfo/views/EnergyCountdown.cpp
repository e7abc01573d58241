#include "module/userInfo/views/EnergyCountdown.h"

#include <utility>

#include "foundation/model/GlobalVars.h"
#include "foundation/utils/GUtil.h"
#include "module/userInfo/controller/EnergyRecovery.h"
#include "platform/core/Timers.h"

namespace kordane {
namespace {

constexpr Number MS_PER_POINT = 300'000;

} // namespace

int maxEnergy() {
    const auto& level = GlobalVars::ins().curLevel;
    return level ? level->energy : 0;
}

EnergyCountdown::EnergyCountdown(std::string prefix, const TextStyle& style)
    : Label("", style), _prefix(std::move(prefix)) {
    visible = false;
    listen(*this, ADDED_TO_STAGE, [this] { showTimeLeft(); });
}

void EnergyCountdown::plan(const UserBase& user) {
    if (user.energy != _energy) replan(user);
}

void EnergyCountdown::replan(const UserBase& user) {
    _energy = user.energy;

    const Number missing = static_cast<Number>(maxEnergy()) - user.energy;
    _nextPointAt = user.lastEnergyTime + MS_PER_POINT;
    _fullAt = user.lastEnergyTime + missing * MS_PER_POINT;
    visible = missing > 0;
    if (!visible) return _ticker.cancel();

    if (!_ticker.active()) _ticker = setInterval(*this, 1s, [this] { tick(); });
    showTimeLeft();
}

void EnergyCountdown::tick() {
    if (!stage()) return;
    // A point that is due is asked for until it comes, also past the time of full energy, since only a record with
    // more energy stops the ticker.
    if (TimerManager::currentTimeMs() >= _nextPointAt) {
        // Recovery starts when full energy is first spent, which only the answer tells: no point, but a later time.
        EnergyRecovery::ins().ask(owned([this](const Ref<UserBase>& user) {
            if (user->lastEnergyTime + MS_PER_POINT > _nextPointAt) replan(*user);
        }));
    }
    showTimeLeft();
}

void EnergyCountdown::showTimeLeft() {
    setText(_prefix + GUtil::timeTransUtil().getCountDownStr(_fullAt - TimerManager::currentTimeMs()));
}

} // namespace kordane
