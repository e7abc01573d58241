/*
 * Shows short messages on one reused view, which stays for 2.5 seconds, then fades and rises for
 * half a second before it is removed.
 */
#include "component/dialog/InfoTips.h"

#include "component/assets/AssetUtil.h"
#include "platform/controls/PopUpManager.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

constexpr double TIP_WIDTH = 331;
constexpr double ONE_LINE_HEIGHT = 52;
constexpr double TWO_LINE_HEIGHT = 85;
constexpr Point TIP_MARGIN{15, 7};
constexpr double TIP_RISE = 90;

} // namespace

InfoTips::InfoTips()
    : _infoBg(_view->add<Scale9Image>(uiTexture("tipsBg"), TIP_WIDTH, ONE_LINE_HEIGHT)),
      _infoT(_view->addAt<TextField>(TIP_MARGIN, TIP_WIDTH - 2 * TIP_MARGIN.x, TWO_LINE_HEIGHT - 2 * TIP_MARGIN.y, "",
                                     TextStyle{.color = WHITE, .withinBox = true})) {
    _view->touchable = false;
}

void InfoTips::showInfo(const std::string& info) {
    _infoT->setText(info);
    // Text taller than 40 counts as two lines and gets the taller plate.
    _infoBg->setHeight(_infoT->textSize().height > 40 ? TWO_LINE_HEIGHT : ONE_LINE_HEIGHT);
    _infoT->y = (_infoBg->height() - _infoT->height()) / 2;

    // A running tween from the last message would fade this one early and remove it; alpha is
    // reset because that fade may have begun.
    killTweens(*_view);
    _view->alpha = 1;
    PopUpManager::addPopUp(_view, false, true);
    // The rise is measured from the view's y after addPopUp().
    tween(*_view, 0.5s).delay(2.5s).to(Prop::Alpha, 0).to(Prop::Y, _view->y - TIP_RISE).then([this] {
        PopUpManager::removePopUp(*_view);
    });
}

} // namespace kordane
