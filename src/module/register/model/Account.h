#pragma once

#include <string>

namespace kordane {

/// What the login service knows a player by.
struct Account {
    std::string email;
    std::string password;

    /// Without the white space around its two texts.
    Account trimmed() const { return {trim(email), trim(password)}; }
    bool complete() const { return !email.empty() && !password.empty(); }

    bool operator==(const Account&) const = default;

private:
    static std::string trim(const std::string& text) {
        constexpr const char* BLANKS = " \t\r\n";
        const size_t first = text.find_first_not_of(BLANKS);
        return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    }
};

} // namespace kordane
