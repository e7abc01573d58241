#pragma once

#include <string>

#include "foundation/vos/model/UserBase.h"
#include "platform/text/TextField.h"

namespace kordane {

/// Up to this much, energy comes back by itself.
int maxEnergy();

/// The time until the player's energy is full, hidden when it is. While it is on the stage and a point is due, it
/// asks the server for that point once a second, one call at a time, until a record with more energy comes.
class EnergyCountdown : public Label {
public:
    EnergyCountdown(std::string prefix, const TextStyle& style);

    /// Plans anew, but only when the energy is not the one last planned for.
    void plan(const UserBase& user);

private:
    void replan(const UserBase& user);
    void tick();
    void showTimeLeft();

    std::string _prefix;
    int _energy = -1;
    Number _nextPointAt = unset;
    Number _fullAt = unset;
    Handle _ticker;
};

} // namespace kordane
