/*
 * Surrounds the hole with four strips that are resized, not rebuilt, for each new hole.
 */
#include "component/hint/MaskSprite.h"

#include "platform/display/Stage.h"

namespace kordane {

MaskSprite::MaskSprite() {
    for (auto& strip : _strips) strip = add<Quad>(1, 1);
}

void MaskSprite::setSize(const Rect& hole, double maskAlpha) {
    const Size whole = Stage::game().size();
    // The strips meet without overlapping, as a doubled translucent area would look darker. On a
    // 600 by 900 stage, hole (100, 200, 50, 60) gives a bottom strip from (100, 260) to (150,
    // 900).
    const std::array areas{
        Rect::between({0, 0}, {hole.x, whole.height}),
        Rect::between({hole.x, 0}, {whole.width, hole.y}),
        Rect::between({hole.right(), hole.y}, {whole.width, whole.height}),
        Rect::between({hole.x, hole.bottom()}, {hole.right(), whole.height}),
    };
    for (size_t i = 0; i < areas.size(); ++i) {
        _strips[i]->setPosition(areas[i].x, areas[i].y);
        _strips[i]->setSize(areas[i].width, areas[i].height);
    }
    _hole = hole;
    alpha = maskAlpha;
}

} // namespace kordane
