#pragma once

#include <string_view>

namespace kordane {

/// The text tables that are compiled in.
struct LanguageContent {
    /// The Chinese table serves every locale.
    static std::string_view getContentByLocale(std::string_view locale);
};

} // namespace kordane
