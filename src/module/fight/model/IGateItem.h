#pragma once

#include "foundation/vos/model/UserPveGate.h"

namespace kordane {

/// The campaign row or elite tile from which a fight was started, as the fight's answer needs it.
class IGateItem {
public:
    virtual ~IGateItem() = default;

    virtual Ref<UserPveGate> gate() const = 0;
    /// The gate's record has changed.
    virtual void refreshStatus() = 0;
};

} // namespace kordane
