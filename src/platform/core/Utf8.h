#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 and are counted and cut by characters. A broken sequence reads as U+FFFD.
namespace kordane::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

size_t length(std::string_view text);

/// At most `count` characters, beginning with character `first`.
std::string substr(std::string_view text, size_t first, size_t count = std::string::npos);

/// Without white space at either end, the full-width space of input methods included.
std::string trim(std::string_view text);

} // namespace kordane::utf8
