#pragma once

#include "foundation/vos/model/UserHero.h"
#include "platform/core/Scope.h"

namespace kordane {

/// What the hero views hand to the equipment views.
struct ScreenDataHolder {
    static ScreenDataHolder& ins() { return Scope::get<ScreenDataHolder>(); }

    Ref<UserHero> selectedUserHero; ///< shown by the hero team screen; equipment is put on this hero
};

} // namespace kordane
