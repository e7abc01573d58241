#pragma once

#include <string_view>

namespace kordane {

/// The types of jutsus, which are numbers, and their elements, which are texts.
struct JutsuTypeConst {
    static constexpr int INITIATIVE = 1;
    static constexpr int PASSIVE = 2;
    static constexpr int LEAD = 3;

    static constexpr std::string_view WATER = "1";
    static constexpr std::string_view FIRE = "2";
    static constexpr std::string_view EARTH = "3";
    static constexpr std::string_view WIND = "4";
    static constexpr std::string_view THUNDER = "5";
};

} // namespace kordane
