#pragma once

#include <stdexcept>
#include <string>

namespace kordane::localserver {

/// Refuses a call. Its text is shown to the player, and whatever the call had changed is dropped.
class Fault : public std::runtime_error {
public:
    static constexpr const char* REFUSED = "100";
    static constexpr const char* WRONG_ARGUMENT = "101";
    static constexpr const char* UNKNOWN_PLAYER = "102";
    static constexpr const char* TOO_LITTLE_MONEY = "103";
    static constexpr const char* UNKNOWN_OPERATION = "404";
    static constexpr const char* BROKEN = "500";

    Fault(const char* text, const char* faultCode) : std::runtime_error(text), code(faultCode) {}

    const char* code;
};

inline void require(bool condition, const char* text, const char* code = Fault::REFUSED) {
    if (!condition) throw Fault(text, code);
}

inline void requireArgument(bool condition) {
    require(condition, "参数有误", Fault::WRONG_ARGUMENT);
}

} // namespace kordane::localserver
