#pragma once

namespace kordane {

/// The currencies in which crystals are sold.
struct RechargeTypeConst {
    static constexpr int PAY_TYPE_RMB = 1;
    static constexpr int PAY_TYPE_HK = 2;
    static constexpr int PAY_TYPE_USD = 3;
};

} // namespace kordane
