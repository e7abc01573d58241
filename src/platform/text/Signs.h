#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace kordane {

/// Splits a text into the signs that a reader sees as one each, by the rules for grapheme clusters that shaping keeps:
/// a letter with its marks and variation selectors, an emoji with its skin tone or its tags, emoji joined into one,
/// the two letters of a flag.
class SignBreaker {
public:
    SignBreaker();
    ~SignBreaker();
    SignBreaker(const SignBreaker&) = delete;
    SignBreaker& operator=(const SignBreaker&) = delete;

    /// For each character, whether a sign begins with it.
    std::vector<bool> starts(std::u32string_view text);

private:
    struct Iterator;
    std::unique_ptr<Iterator> _iterator;
};

/// Where the sign after the one at `at` begins, or the end of the text.
size_t nextSign(std::u32string_view text, size_t at);
/// Where the sign before `at` begins, or 0.
size_t previousSign(std::u32string_view text, size_t at);
/// The start of the sign that holds the character at `at`, or the end of the text.
size_t signAt(std::u32string_view text, size_t at);

} // namespace kordane
