#pragma once

namespace kordane {

/// Which table a fighter's `roleId` points into.
struct RoleTypeConst {
    static constexpr int MONSTER = 1;
    static constexpr int HERO = 2;
};

} // namespace kordane
