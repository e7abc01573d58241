#pragma once

namespace kordane {

/// The kinds of line-up slots.
struct PosTypeConst {
    static constexpr int COMMON_POS = 1;      ///< positions 1 to 6
    static constexpr int LEAD_POS = 2;        ///< the captain
    static constexpr int FRIEND_LEAD_POS = 3; ///< the partner
};

} // namespace kordane
