/*
 * Leaves the count to the UTF-8 helper, so a three-byte character counts as one.
 */
#include "foundation/utils/PlayerName.h"

#include "platform/core/Utf8.h"

namespace kordane {

size_t playerNameLength(std::string_view name) {
    return utf8::length(name);
}

} // namespace kordane
