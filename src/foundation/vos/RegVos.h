#pragma once

#include "foundation/vos/VosMap.h"

namespace kordane {

/// Registers the class alias of every record.
struct RegVos {
    explicit RegVos(VosMap& map);
};

} // namespace kordane
