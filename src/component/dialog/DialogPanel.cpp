/*
 * Builds a dialog from the requested buttons and routes each to choose(), which runs one action
 * and closes the box. The close button goes straight to close(). Either way the panel shrinks
 * first and leaves the popup manager afterwards.
 */
#include "component/dialog/DialogPanel.h"

#include <utility>

#include "component/assets/SoundManager.h"
#include "foundation/utils/GUtil.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Stage.h"

namespace kordane {

DialogPanel::DialogPanel(DialogButtons buttons, const Ref<Node>& contents, DialogChoice confirm, DialogChoice cancel)
    : _bg(add<Scale9Image>(uiTexture("panelBg"), 624, 400)),
      _contentContainer(addAt({35, 82})),
      _confirmFun(std::move(confirm.action)),
      _cancleFun(std::move(cancel.action)) {
    constexpr double BUTTON_Y = 300;
    // Null contents leave the area empty, to be filled through getContainer().
    if (contents) _contentContainer->addChild(contents);

    const bool both = buttons == DialogButtons::ConfirmAndCancel;
    if (both || buttons == DialogButtons::ConfirmOnly) {
        // A lone button sits near the middle; as a pair they move to 130 and 370.
        const auto button = addAt<GreenButton>({both ? 130.0 : 240.0, BUTTON_Y},
                                               confirm.label.empty() ? GUtil::text("confirm") : confirm.label);
        listen(*button, Button::TRIGGERED, [this] { choose(_confirmFun); });
    }
    if (both || buttons == DialogButtons::CancelOnly) {
        const auto button = addAt<YellowButton>({both ? 370.0 : 250.0, BUTTON_Y},
                                                cancel.label.empty() ? GUtil::text("cancle") : cancel.label);
        listen(*button, Button::TRIGGERED, [this] { choose(_cancleFun); });
    }
    listen(*addAt<TextureBtn>({563, -8}, "close_up"), Button::TRIGGERED, [this] { close(); });
}

void DialogPanel::place() {
    // With the pivot at the centre, the box sits centred on the stage and scales about its middle.
    // It needs a stage, so it must already be added.
    pivotX = _bg->size().width / 2;
    pivotY = _bg->size().height / 2;
    setPosition(stage()->localBounds().centre());
}

void DialogPanel::choose(Callback<> action) { // NOLINT(performance-unnecessary-value-param): it outlives the member
    // Both actions are dropped before the chosen one runs, so a second tap while the box shrinks
    // finds neither.
    _confirmFun = {};
    _cancleFun = {};
    action();
    SoundManager::playSound("click");
    close();
}

void DialogPanel::close() {
    shrinkAway(owned([this] { PopUpManager::removePopUp(*this); }));
    dispatch(CLOSE);
}

} // namespace kordane
