#pragma once

#include <cstddef>
#include <string_view>

namespace kordane {

/// The most characters the server takes in a player's name.
inline constexpr size_t PLAYER_NAME_MAX_CHARS = 12;

/// A name's length as the server counts it: by code points, so that a flag counts two and a family of three five.
size_t playerNameLength(std::string_view name);

inline bool playerNameFits(std::string_view name) {
    return playerNameLength(name) <= PLAYER_NAME_MAX_CHARS;
}

} // namespace kordane
