#pragma once

#include "component/hint/MaskSprite.h"
#include "platform/display/Stage.h"

namespace kordane {

/// The one mask of all hints: only its hole lets touches through.
class GuideMaskManager {
public:
    /// A hole too small for a finger.
    static constexpr Rect NO_HOLE{1, 1, 1, 1};

    static GuideMaskManager& ins() { return Scope::get<GuideMaskManager>(); }

    void showMask(const Rect& hole, double alpha = 0.4) {
        _mask->setSize(hole, alpha);
        Stage::game().addChild(_mask);
    }

    void removeMask() { _mask->removeFromParent(); }

    const MaskSprite& mask() const { return *_mask; }

private:
    Ref<MaskSprite> _mask = make<MaskSprite>();
};

} // namespace kordane
