#pragma once

#include "foundation/vos/model/UserBase.h"
#include "platform/text/TextField.h"

namespace kordane {

/// Tells what a new player level brings, on a dark plate of its own.
class LevelUpComponet : public Node {
public:
    static constexpr Size SIZE{440, 250};

    LevelUpComponet();

    /// Compares the record with `before`, or else with the one that the client holds.
    void showInfo(const UserBase& newUserBase, const UserBase* before = nullptr);

private:
    Ref<Node> _plate;
    Ref<TextField> _energyT;
    Ref<TextField> _friendT;
    Ref<TextField> _newOpenT;
};

} // namespace kordane
