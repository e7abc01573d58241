#pragma once

#include <array>

#include "platform/display/Quad.h"

namespace kordane {

/// Darkens the stage and takes its touches, but for one rectangular hole.
class MaskSprite : public Node {
public:
    MaskSprite();

    /// A hole of (0, 0, 1, 1) locks the whole stage.
    void setSize(const Rect& hole, double maskAlpha);
    const Rect& hole() const { return _hole; }

private:
    std::array<Ref<Quad>, 4> _strips;
    Rect _hole;
};

} // namespace kordane
