/*
 * Shows, blinks and hides a small mark that lets touches through to what lies under it.
 */
#include "component/badge/AttentionIcon.h"

#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace kordane {

AttentionIcon::AttentionIcon() {
    touchable = false;
    const Size size = add<Image>(uiTexture("attentionBg"))->size();
    _countT = add<TextField>(size.width, size.height, "!", TextStyle{.size = 24, .color = WHITE, .bold = true});
}

void AttentionIcon::showAttentionCount(int count, bool hasTween) {
    // Ends an earlier blink and restores full alpha first, so that repeated calls start afresh. It
    // also hides the mark, hence the next line.
    deactive();
    visible = true;
    // 9 is written out, 10 becomes "!"; a count of 0 is shown as "0".
    _countT->setText(count > 9 ? "!" : std::to_string(count));
    if (hasTween) tween(*this, 0.3s).to(Prop::Alpha, 0.2).repeat(FOREVER).yoyo();
    SoundManager::playSound("bubble");
}

void AttentionIcon::deactive() {
    killTweens(*this);
    alpha = 1;
    visible = false;
}

} // namespace kordane
