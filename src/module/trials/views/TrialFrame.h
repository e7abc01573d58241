#pragma once

#include "foundation/model/GameModel.h"
#include "platform/display/Node.h"
#include "platform/display/Quad.h"

namespace kordane {

inline bool isBelowLevel(int level) {
    const auto& user = GameModel::ins().userBase();
    return !user || user->level < level;
}

/// The base of the pages under the trials' tabs.
class TrialFrame : public Node {
public:
    static constexpr Size SIZE{596, 572};

protected:
    /// Covers the whole page, touches included, when the player is below that level, and else uncovers it.
    void lockBelow(int level) {
        if (!isBelowLevel(level)) return _cover->removeFromParent();
        addChild(_cover)->alpha = 0.5;
    }

private:
    Ref<Quad> _cover = make<Quad>(SIZE.width, SIZE.height);
};

} // namespace kordane
