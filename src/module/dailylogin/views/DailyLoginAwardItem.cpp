/*
 * Shows one day's award as past, claimable or still to come, and claims it. showData copies the
 * row and sets the look from it; a tap runs claim, whose answer marks the tile as taken and
 * bubbles CLOSE, on which DailyLoginPanel closes itself.
 */
#include "module/dailylogin/views/DailyLoginAwardItem.h"

#include <string>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/award/AwardPictures.h"
#include "component/dialog/InfoTips.h"
#include "module/dailylogin/controller/DailyLoginCmds.h"

namespace kordane {

DailyLoginAwardItem::DailyLoginAwardItem()
    : Box(140, 184),
      _bg(add<Image>(uiTexture("dailyAwardBg"))),
      _icon(addAt<Image>({14.5, 36}, Texture{}, 111, 110)),
      _selectFrame(addAt<SelectFrame>({10, 31})),
      _dayT(addAt<TextField>({10, 4}, 120, 32, "", outlinedStyle(24))),
      _amountT(addAt<TextField>({18, 110}, 104, 30, "", outlinedStyle(24, HAlign::Right))),
      _hasGotIcon(addAt<Image>({38, 52}, uiTexture("roundCheckSelected"))),
      _getBtn(addAt<GreenButton>({18, 140}, "领取")) {
    _hasGotIcon->visible = false;
    _getBtn->setWidth(148);
    _getBtn->setScale(0.7);
    listen(*_getBtn, Button::TRIGGERED, [this] { claim(); });
}

void DailyLoginAwardItem::showData(const DailyLogin& row) {
    _row = row;
    _dayT->setText("第" + std::to_string(row.day) + "天");
    _dayT->setColor(row.canGet ? 0xFFFF00 : WHITE);
    _amountT->setText("x" + std::to_string(row.amount));
    _icon->setTexture(uiTexture(awardGroupPicture(row.itemGroupId)));
    _bg->alpha = _icon->alpha = row.canGet ? 1 : 0.5;
    _selectFrame->visible = row.canGet;
    _getBtn->setEnabled(row.canGet);
    // Has to come last: a past day has canGet false and was just dimmed to 0.5, which
    // showHasGotIcon sets back to 1.
    if (row.hasGot) showHasGotIcon();
}

void DailyLoginAwardItem::showHasGotIcon() {
    _hasGotIcon->visible = true;
    _bg->alpha = _icon->alpha = 1;
    _selectFrame->visible = false;
}

// Checks the row as showData left it; a claim does not update that copy, so afterwards it is the
// disabled button that holds back another tap.
void DailyLoginAwardItem::claim() {
    if (_row.hasGot) return InfoTips::ins().showInfo("亲~别贪心,你已经领取了");
    if (!_row.canGet) {
        InfoTips::ins().showInfo("亲~还没到领取时间");
        return SoundManager::playSound("click");
    }
    // Disabled before the request goes out, so that a second tap cannot send another claim while
    // the answer is pending.
    _getBtn->setEnabled(false);
    // GetDailyAward also runs this on an empty answer, so the tile is marked and the popup closes
    // then too.
    send<GetDailyAward>(owned([this] {
        showHasGotIcon();
        bubble(CLOSE);
    }));
}

} // namespace kordane
