#pragma once

#include <cstdint>

#include "platform/amf/Number.h"

namespace kordane {

/// The codes by which a fight record names its actions and their hits.
struct ActionInfoConst {
    // The id of an action. Any other is that of the jutsu cast.
    static constexpr Number COMMON_ATTACK = 0;
    static constexpr Number CHANGE_POS = -1;
    static constexpr Number DEAD = -2;
    static constexpr Number RECOVER = -3;

    // The type of a target.
    static constexpr uint32_t HIT_PLAIN = 0;
    static constexpr uint32_t HIT_SHARE_HURT = 5;
    static constexpr uint32_t HIT_REBOUND = 6;
    static constexpr uint32_t HIT_STEAL_LIFE = 10;
    static constexpr uint32_t HIT_DEAD_CURSE = 11;
};

/// What a floating text says.
enum class MesgKind {
    REDUCE_LIFE = 1,
    ADD_LIFE,
    MISS,
    CRITICAL,
    ADD_ATTACK_ALL,
    ADD_ATTACK,
    ADD_DEFENCE_ALL,
    ADD_DEFENCE,
    ADD_LIFE_ALL,
    ADD_LIFE_ALONE,
    SHARE_LIFE_FRONT,
    REBOUND,
    BREAK_DEFENCE,
    PRAY,
    ADD_ACCURACY,
    ADD_ACCURACY_ALL,
    ADD_DODGE,
    ADD_DODGE_ALL,
    ADD_CRITICAL,
    ADD_CRITICAL_ALL,
    ADD_TOUGHNESS,
    ADD_TOUGHNESS_ALL,
    STEAL_LIFE,
    DEAD_COURSE,
    DIE_TOGETHER,
};

} // namespace kordane
