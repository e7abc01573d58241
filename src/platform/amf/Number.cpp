#include "platform/amf/Number.h"

#include <array>
#include <charconv>

namespace kordane {

std::string numberText(Number number) {
    if (!isSet(number)) return {};
    if (number == 0) return "0";  // also for the negative zero
    std::array<char, 350> digits; // holds any double in full
    const auto written = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

} // namespace kordane
