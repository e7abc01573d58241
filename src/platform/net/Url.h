#pragma once

#include <string>
#include <string_view>

namespace kordane {

/// Makes any text safe as one key or value of a query.
std::string percentEncode(std::string_view text);

} // namespace kordane
