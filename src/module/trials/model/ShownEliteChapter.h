#pragma once

#include "platform/amf/Number.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The elite chapter whose gates the trials show. Its gates live with the frame that draws them; a resync asks for them
/// again by this id, and the frame draws what comes.
struct ShownEliteChapter {
    static ShownEliteChapter& ins() { return Scope::get<ShownEliteChapter>(); }

    Number pveId = unset;
};

} // namespace kordane
