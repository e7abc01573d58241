#pragma once

#include "component/base/Buttons.h"
#include "component/base/SelectFrame.h"
#include "foundation/vos/dic/DailyLogin.h"

namespace kordane {

/// One day of the series: its award, whether that has been taken, and the button that claims it.
class DailyLoginAwardItem : public Box {
public:
    /// Bubbles once its award has been claimed.
    static constexpr EventType<> CLOSE{"close"};

    DailyLoginAwardItem();

    void showData(const DailyLogin& row);
    void showHasGotIcon();

private:
    void claim();

    DailyLogin _row;
    Ref<Image> _bg;
    Ref<Image> _icon;
    Ref<SelectFrame> _selectFrame;
    Ref<TextField> _dayT;
    Ref<TextField> _amountT;
    Ref<Image> _hasGotIcon;
    Ref<GreenButton> _getBtn;
};

} // namespace kordane
