#pragma once

#include <array>

#include "platform/text/TextStyle.h"

namespace kordane {

/// How the story and the picker present a starter hero.
struct Starter {
    const char* figure;
    const char* name;
    const char* role;
    const char* tale;
    Color colour;
};

/// In the order of the server's `newGuideHeros`.
inline constexpr std::array<Starter, 3> STARTERS{{
    {"figure_yanxu", "焰绪", "火 · 强攻", "立志成为岚冠的少年剑士，\n刀锋燃着不灭的火。", 0xE2572B},
    {"figure_lanyin", "澜音", "水 · 治疗", "撑伞而来的唤雨人，\n细雨落处万物复苏。", 0x3D8FD1},
    {"figure_yange", "岩戈", "土 · 守护", "镇守山门的年轻武者，\n从未后退半步。", 0xA9793F},
}};

} // namespace kordane
