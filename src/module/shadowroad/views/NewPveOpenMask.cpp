/*
 * Covers the stage with a dark sheet that carries the chapter's name, its boss and a speech
 * bubble. A touch sends the boss out to the left and the bubble to the right while everything
 * fades.
 */
#include "module/shadowroad/views/NewPveOpenMask.h"

#include "component/assets/TextfieldFactory.h"
#include "module/shadowroad/views/BossBanner.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace kordane {

NewPveOpenMask::NewPveOpenMask(const Pve& chapter) {
    const Size stageSize = Stage::game().size();
    add<Quad>(stageSize.width, stageSize.height)->alpha = 0.9;
    addAt<TextField>({20, 190}, 600, 90, chapter.name, titleStyle(68, 0xE8B23A));
    _boss = addAt<ImageLoader>({4, 330});
    _boss->textureScale = 1.52;
    _boss->load(bossPicturePath(chapter));
    _bubble = addAt<SpeechBubble>({316, 400}, 310, 200, chapter.bossDescription, 28);
    _touch = listen(*this, TOUCH, [this] { leave(); });
}

void NewPveOpenMask::leave() {
    // Further touches during the exit would start the tweens again.
    _touch.cancel();
    tween(*_boss, 0.23s).to(Prop::X, -_boss->width()).ease(Ease::BackInOut);
    tween(*_bubble, 0.2s).to(Prop::X, Stage::game().size().width).ease(Ease::BackInOut);
    // The longest tween, 0.4 s against 0.23 s and 0.2 s, so both slides end before the removal.
    tween(*this, 0.4s).to(Prop::Alpha, 0.2).then([this] { removeFromParent(); });
}

} // namespace kordane
