#pragma once

#include "component/badge/ValueBadge.h"
#include "component/badge/VipBtn.h"
#include "component/base/CustomProgressBar.h"
#include "module/userInfo/views/EnergyCountdown.h"

namespace kordane {

/// The status bar at the top of the home: name, level, experience, energy, purse and VIP rank.
class UserInfoBar : public Node {
public:
    UserInfoBar();

    void updateUserInfo(const UserBase& user);

private:
    struct Meter {
        Ref<CustomProgressBar> bar;
        Ref<TextField> text;
    };

    Meter addMeter(double top, const char* skin, const char* icon);

    Ref<TextField> _levelT;
    Ref<TextField> _nameT;
    Meter _exp;
    Meter _energy;
    Ref<EnergyCountdown> _countdown;
    Ref<GameMoneyItem> _gameMoney;
    Ref<GoldMoneyItem> _goldMoney;
    Ref<VipBtn> _vipBtn;
};

} // namespace kordane
