/*
 * Plays back a finished sweep row by row, then lets the player leave. showData fills the queue and
 * starts the ticker, each showNextRow takes one row off the front, and finish runs on the first
 * call that finds the queue empty.
 */
#include "module/trials/views/elite/SwapPanel.h"

#include "component/assets/AssetUtil.h"
#include "foundation/utils/GUtil.h"
#include "module/fight/views/LevelUpComponet.h"
#include "module/trials/views/elite/SwapResultItem.h"
#include "platform/core/Timers.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace kordane {

SwapPanel::SwapPanel() {
    setTitle("swap");
    _closeBtn->visible = false;
    addAt<Scale9Image>({30, 76}, uiTexture("propDetailBg"), 582, 690);
    _rowList = addAt<VContainer>({54, 90}, 546, 662, 5);
    _backBtn = addAt<GreenButton>({252, 782}, GUtil::text("back"));
    _backBtn->setEnabled(false);
    _backBtn->alpha = 0.5;
    listen(*_backBtn, Button::TRIGGERED, [this] { closeSelf(); });
}

void SwapPanel::showData(const amf::Value& answer) {
    _rows = answer["awards"].list<CleanOut>();
    _raisedUser = answer["userBase"].record<UserBase>();
    // Set before the first call, since an answer without rows goes straight to finish, which
    // cancels it. Three rows appear at 0, 0.8 and 1.6 seconds, and the back button opens at 2.4.
    _ticker = setInterval(*this, 800ms, [this] { showNextRow(); });
    showNextRow();
}

void SwapPanel::showNextRow() {
    if (_rows.empty()) return finish();
    const Ref<CleanOut> row = _rows.front();
    _rows.erase(_rows.begin());
    tween(*_rowList->content().add<SwapResultItem>(*row), 0.3s).from(Prop::Alpha, 0);
    // Lays out the new row first, so that the maximum scroll position includes it.
    _rowList->validate();
    _rowList->glideTo(_rowList->maxScrollPosition(), 0.3s);
}

void SwapPanel::finish() {
    _ticker.cancel();
    _backBtn->setEnabled(true);
    _backBtn->alpha = 1;
    if (!_raisedUser) return;
    addAt<LevelUpComponet>({101, 502})->showInfo(*_raisedUser);
    _rowList->setHeight(_rowList->height() - LevelUpComponet::SIZE.height);
    _rowList->scrollTo(_rowList->maxScrollPosition());
}

} // namespace kordane
