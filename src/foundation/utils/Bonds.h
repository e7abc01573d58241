#pragma once

#include <string>
#include <vector>

#include "foundation/vos/dic/Skill.h"
#include "platform/amf/Number.h"

namespace kordane {

/// A bond of a hero, held against the line-up.
struct Bond {
    struct Partner {
        std::string name;
        bool present = false;
    };

    Ref<Skill> row;
    std::vector<Partner> members;
    bool active = true; ///< every member stands in the line-up, whether the hero itself does or not
};

/// In the order of the hero's row; those that the dictionary lacks are left out.
std::vector<Bond> bondsOf(Number heroId);

/// The stat raised by so many millionths, without its fraction.
int boostedStat(int stat, int millionths);

/// The part of a bond's description that tells what it gives, without the full stop.
std::string bondTail(const std::string& description);

} // namespace kordane
