#include "platform/text/Signs.h"

#include <algorithm>

#include <harfbuzz/hb.h>

namespace kordane {

/// HarfBuzz forms its clusters by the rules for grapheme clusters before it looks at any glyph, so a font without any
/// table gives them.
struct SignBreaker::Iterator {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_face_t* face = hb_face_builder_create();
    hb_font_t* font = hb_font_create(face);

    ~Iterator() {
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_buffer_destroy(buffer);
    }
};

SignBreaker::SignBreaker() : _iterator(std::make_unique<Iterator>()) {}

SignBreaker::~SignBreaker() = default;

std::vector<bool> SignBreaker::starts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), text.size() < 2);
    if (text.size() < 2) return starts;

    hb_buffer_t* buffer = _iterator->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    // Nothing is hidden or left out, so that every sign keeps a glyph that names it.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_PRESERVE_DEFAULT_IGNORABLES);
    hb_shape(_iterator->font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    for (unsigned i = 0; i < count; ++i) starts[std::min<size_t>(infos[i].cluster, text.size() - 1)] = true;
    starts.front() = true;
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
