#pragma once

#include <string_view>

namespace kordane {

/// The folders of the pictures that are loaded one by one.
struct PathConst {
    static constexpr std::string_view HERO_FOLDER = "assets/hero/";
    static constexpr std::string_view EQUIP_FOLDER = "assets/equip/";
    static constexpr std::string_view COMMON_FOLDER = "assets/common/";
    static constexpr std::string_view PVE_FOLDER = "assets/pve/";
};

} // namespace kordane
