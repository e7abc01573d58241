#include "platform/text/Signs.h"

#include <algorithm>
#include <string>

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

namespace kordane {

struct SignBreaker::Iterator {
    UBreakIterator* breaks = nullptr;
    std::u16string units;
    std::vector<size_t> characterOf; ///< for each unit of `units`, the character that it is a part of

    ~Iterator() {
        if (breaks) ubrk_close(breaks);
    }
};

SignBreaker::SignBreaker() : _iterator(std::make_unique<Iterator>()) {
    UErrorCode status = U_ZERO_ERROR;
    _iterator->breaks = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
    if (U_FAILURE(status)) _iterator->breaks = nullptr;
}

SignBreaker::~SignBreaker() = default;

std::vector<bool> SignBreaker::starts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), true);
    Iterator& it = *_iterator;
    if (!it.breaks || text.size() < 2) return starts;

    it.units.clear();
    it.characterOf.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF) ? text[i] : 0xFFFD;
        if (code > 0xFFFF) {
            it.units.push_back(static_cast<char16_t>(U16_LEAD(code)));
            it.units.push_back(static_cast<char16_t>(U16_TRAIL(code)));
            it.characterOf.insert(it.characterOf.end(), 2, i);
        } else {
            it.units.push_back(static_cast<char16_t>(code));
            it.characterOf.push_back(i);
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(it.breaks, it.units.data(), static_cast<int32_t>(it.units.size()), &status);
    if (U_FAILURE(status)) return starts;

    std::fill(starts.begin(), starts.end(), false);
    for (int32_t at = ubrk_first(it.breaks); at != UBRK_DONE && static_cast<size_t>(at) < it.units.size();
         at = ubrk_next(it.breaks)) {
        starts[it.characterOf[static_cast<size_t>(at)]] = true;
    }
    return starts;
}

size_t nextSign(std::u32string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    const std::vector<bool> starts = SignBreaker().starts(text);
    const auto next = std::find(starts.begin() + static_cast<std::ptrdiff_t>(at) + 1, starts.end(), true);
    return static_cast<size_t>(next - starts.begin());
}

size_t previousSign(std::u32string_view text, size_t at) {
    return at == 0 ? 0 : signAt(text, std::min(at, text.size()) - 1);
}

size_t signAt(std::u32string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    const std::vector<bool> starts = SignBreaker().starts(text);
    while (at > 0 && !starts[at]) --at;
    return at;
}

} // namespace kordane
