/*
 * Lays text over a stretched background picture and mirrors only the picture when the tail changes
 * sides, so the words stay readable. The constructor ends by placing both for a tail on the left.
 */
#pragma once

#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "platform/display/Box.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// What a figure says, in a bubble whose tail points at the figure.
class SpeechBubble : public Box {
public:
    SpeechBubble(double bubbleWidth, double bubbleHeight, const std::string& speech = "", double textSize = 25)
        : Box(bubbleWidth, bubbleHeight),
          _bubble(add<Scale9Image>(uiTexture("bossDialogBg"), bubbleWidth, bubbleHeight)),
          _speechT(
              add<TextField>(bubbleWidth - TAIL - 2 * MARGIN, bubbleHeight - MARGIN, speech, descStyle(textSize))) {
        setTailOnRight(false);
    }

    void setSpeech(const std::string& speech) { _speechT->setText(speech); }

    void setTailOnRight(bool right) {
        // A negative scale draws leftwards from `x`, so the mirrored picture starts at the right
        // edge to stay inside the box.
        _bubble->scaleX = right ? -1 : 1;
        _bubble->x = right ? size().width : 0;
        // At a width of 300 the text is 245 wide: it spans 35 to 280 with the tail on the left, 20
        // to 265 with it on the right.
        _speechT->setPosition(right ? MARGIN : TAIL + MARGIN, MARGIN / 2);
    }

private:
    static constexpr double TAIL = 15;
    static constexpr double MARGIN = 20;

    Ref<Scale9Image> _bubble;
    Ref<TextField> _speechT;
};

} // namespace kordane
