/*
 * Converts between UTF-8 and code points, and counts, cuts and trims texts by way of the decoded
 * form. Decoding takes at least one byte per step, so it ends on broken input too.
 */
#include "platform/core/Utf8.h"

#include <array>
#include <bit>

namespace kordane::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    // Indexed by byte count. A smaller value was written with too many bytes: C0 80 yields 0,
    // below 0x80, and is refused.
    constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: E2 is 11100010, so three bytes. None means ASCII, and
    // a single one marks a continuation byte with no lead.
    const auto bytes = static_cast<size_t>(std::countl_one(lead));
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return REPLACEMENT;

    char32_t character = lead & (0x7FU >> bytes);
    for (size_t i = 1; i < bytes; ++i) {
        // The offending byte is left in place and read afresh: E2 41 gives U+FFFD, then `A`.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < SMALLEST_OF_LENGTH[bytes] || character > 0x10FFFF || surrogate ? REPLACEMENT : character;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> LEAD{0, 0xC0, 0xE0, 0xF0};

    std::string text;
    for (const char32_t character : characters) {
        // U+20AC has two trailing bytes: E0 | 2 gives E2, then 82 and AC follow.
        size_t trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>(LEAD[trailing] | character >> (6 * trailing));
        while (trailing-- > 0) text += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F));
    }
    return text;
}

size_t length(std::string_view text) {
    return decode(text).size();
}

std::string substr(std::string_view text, size_t first, size_t count) {
    const std::u32string characters = decode(text);
    // The check matters because `substr` throws when its start lies past the end.
    return first < characters.size() ? encode(std::u32string_view(characters).substr(first, count)) : std::string();
}

std::string trim(std::string_view text) {
    constexpr std::u32string_view BLANKS = U" \t\r\n\u00A0\u3000";
    std::u32string characters = decode(text);
    // If all is blank, npos + 1 wraps to 0 and the whole text is erased.
    characters.erase(characters.find_last_not_of(BLANKS) + 1);
    characters.erase(0, characters.find_first_not_of(BLANKS));
    return encode(characters);
}

} // namespace kordane::utf8
