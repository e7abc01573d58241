/*
 * Builds the alias table once, on first use, and shares that single instance.
 */
#include "foundation/vos/VosMap.h"

#include "foundation/vos/RegVos.h"

namespace kordane {

const VosMap& VosMap::ins() {
    static const VosMap aliases = [] {
        VosMap map;
        RegVos{map};
        return map;
    }();
    return aliases;
}

} // namespace kordane
