/*
 * Runs a modal panel from opening to removal. `open` hands it to the popup manager, `place`
 * settles its position once it is on the stage, and `closeSelf` lets it shrink before `removeSelf`
 * takes it away. An `x` of 0 marks a panel that has not been placed yet.
 */
#include "component/base/BasePanel.h"

#include "component/assets/SoundManager.h"
#include "foundation/utils/GUtil.h"
#include "platform/controls/PopUpManager.h"

namespace kordane {

BasePanel::BasePanel()
    : _bg(addAt<Scale9Image>({9, 0}, uiTexture("panelBg"), 624, 878)),
      _inBg(addAt<Image>({18, 58}, uiTexture("pibg"))),
      _titleT(addAt<TextField>({25, 2}, 200, 50, "",
                               TextStyle{.font = "TSYT", .size = 42, .color = WHITE, .autoSize = AutoSize::Width})),
      _closeBtn(addAt<TextureBtn>({572, -8}, "close_up")) {
    _inBg->setScale(2);
    listen(*_closeBtn, Button::TRIGGERED, [this] { closeHandler(); });
}

void BasePanel::open(double openerY) {
    // Must come before the panel is added, since `place` turns this `y` into the final one.
    if (x == 0) y = openerY;
    PopUpManager::addPopUp(shared_from_this(), true, false);
    opened();
}

void BasePanel::setSize(double panelWidth, double panelHeight) {
    constexpr double FULL_HEIGHT = 876;
    _bg->setSize(panelWidth, panelHeight);
    // The inner picture is stretched along with the panel: a height of 876 keeps its scale at 2,
    // and 438 halves it to 1.
    _inBg->scaleY = 2 * panelHeight / FULL_HEIGHT;
}

void BasePanel::setTitle(std::string_view key) {
    _titleT->setText(GUtil::text(key));
}

void BasePanel::closeSelf() {
    shrinkAway(owned([this] { removeSelf(); }));
}

void BasePanel::removeSelf() {
    PopUpManager::removePopUp(*this);
    SoundManager::playSound("hide");
}

void BasePanel::place() {
    if (x == 0) {
        const Size size = _bg->size();
        // The pivot goes to the middle so that the panel swells and shrinks about its centre. With
        // `y` 40 and a height of 878 the pivot is 439 and `y` becomes 459, which puts the top edge
        // at 20.
        x = pivotX = std::floor(size.width / 2);
        pivotY = std::floor(size.height / 2);
        y = std::floor((y + size.height) / 2);
    }
    _closeBtn->bringToFront();
    SoundManager::playSound("show");
}

} // namespace kordane
