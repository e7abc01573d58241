/*
 * Shows a chapter's boss with a speech bubble beside it, mirrored according to the side the boss
 * stands on. It takes no visible place until showChapter is called, which may be repeated for
 * another chapter.
 */
#pragma once

#include <string>

#include "foundation/consts/PathConst.h"
#include "foundation/vos/dic/Pve.h"
#include "module/shadowroad/views/SpeechBubble.h"
#include "platform/controls/ImageLoader.h"
#include "platform/display/Box.h"

namespace kordane {

inline std::string bossPicturePath(const Pve& chapter) {
    return std::string(PathConst::PVE_FOLDER) + chapter.bossIcon + ".atf";
}

/// The head of a gate list: the chapter's boss and its taunt.
class BossBanner : public Box {
public:
    BossBanner() : Box(590, 176) { visible = false; }

    void showChapter(const Pve& chapter) {
        // Only whether npcPosition has text counts, not what it says.
        const bool bossOnRight = !chapter.npcPosition.empty();
        visible = true;
        _boss->load(bossPicturePath(chapter));
        _boss->x = bossOnRight ? 410 : 4;
        _bubble->setSpeech(chapter.bossDescription);
        _bubble->setTailOnRight(bossOnRight);
        // The bubble is 400 wide and keeps clear of the picture: it spans 6 to 406 beside a boss
        // at 410, or starts at 184 behind one that spans 4 to 180.
        _bubble->setPosition(bossOnRight ? 6 : 184, 26);
    }

private:
    Ref<ImageLoader> _boss = add<ImageLoader>(176, 184);
    Ref<SpeechBubble> _bubble = add<SpeechBubble>(400, 128);
};

} // namespace kordane
