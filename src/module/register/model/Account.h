#pragma once

#include <string>

#include "platform/core/Utf8.h"

namespace kordane {

/// What the login service knows a player by.
struct Account {
    std::string email;
    std::string password;

    /// Without the white space around its two texts.
    Account trimmed() const { return {utf8::trim(email), utf8::trim(password)}; }
    bool complete() const { return !email.empty() && !password.empty(); }

    bool operator==(const Account&) const = default;
};

} // namespace kordane
