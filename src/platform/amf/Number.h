#pragma once

#include <concepts>
#include <limits>
#include <string>

namespace kordane {

/// A number of the wire. Ids and times are whole numbers of this type; any of them may be `unset`.
using Number = double;

/// The value of a number that was never set. It equals nothing, itself included.
inline constexpr Number unset = std::numeric_limits<Number>::quiet_NaN();

constexpr bool isSet(Number number) {
    return number == number;
}

/// The only way from a number to an integer: cuts the fraction, stops at the type's limits and reads `unset` as 0.
template <std::integral Integer = int>
constexpr Integer toInt(Number number) {
    using Limits = std::numeric_limits<Integer>;
    if (!isSet(number)) return 0;
    if (number <= static_cast<Number>(Limits::min())) return Limits::min();
    if (number >= static_cast<Number>(Limits::max())) return Limits::max();
    return static_cast<Integer>(number);
}

/// The number as a player reads it: "10010003", "0.5", never an exponent or a trailing ".0". `unset` gives "".
std::string numberText(Number number);

} // namespace kordane
