/*
 * Keeps a single arrow that is turned and moved from hint to hint.
 */
#pragma once

#include "component/hint/GuideArrow.h"
#include "platform/display/Stage.h"

namespace kordane {

/// The one arrow of all hints.
class GuideArrowManager {
public:
    static GuideArrowManager& ins() { return Scope::get<GuideArrowManager>(); }

    void showArrow(Point spot, ArrowDirection direction = ArrowDirection::Down) {
        // Built on first use, then kept when hidden, so hiding before any arrow was shown does
        // nothing.
        if (!_arrow) _arrow = make<GuideArrow>();
        _arrow->setDirection(direction);
        Stage::game().addChild(_arrow, spot);
    }

    void hideArrow() {
        if (_arrow) _arrow->removeFromParent();
    }

private:
    Ref<GuideArrow> _arrow;
};

} // namespace kordane
