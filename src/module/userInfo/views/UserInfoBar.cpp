/*
 * Builds the bar once in the constructor and afterwards only changes its texts and values, from
 * the record handed to updateUserInfo. Until the first record comes, the texts are empty. Taps
 * leave as events on the EventBus, so the bar opens no panel itself. The countdown gets the same
 * record and then runs on its own timer between updates.
 */
#include "module/userInfo/views/UserInfoBar.h"

#include "component/assets/SoundManager.h"
#include "component/base/Buttons.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/utils/ExpUtil.h"

namespace kordane {

UserInfoBar::UserInfoBar() {
    addAt<Scale9Image>({6, 3}, uiTexture("homeBlockBg"), 628, 145);
    addAt<Scale9Image>({20, 16}, uiTexture("heroLvBg"), 66, 42);
    _levelT = addAt<TextField>({22, 16}, 62, 42, "", TextStyle{.font = "Fengyun", .size = 30, .color = 0xFFD75E});
    // Twelve plain characters, the most the server takes, fit at the name's own size between the level and the
    // crystals; wider signs shrink, then are cut.
    _nameT =
        addAt<TextField>({92, 18}, 220, 38, "",
                         TextStyle{.size = 18, .color = WHITE, .bold = true, .hAlign = HAlign::Left, .oneLine = true});
    _exp = addMeter(68, "expBar", "expStar");
    _energy = addMeter(106, "powerBar", "energyStar");
    // Shows full energy until the first record sets the real share.
    _energy.bar->setValue(1);
    _countdown = addAt<EnergyCountdown>({322, 108}, "", TextStyle{.font = "MSYahei", .size = 22, .color = 0xA8F0B8});
    listen(*addAt<Box>({20, 18}, 260, 69), TAP, [] { EventBus::ins().dispatch(GameEvent::SHOW_INFO_PANEL); });

    _gameMoney = addAt<GameMoneyItem>({314, 6});
    _goldMoney = addAt<GoldMoneyItem>({314, 61});
    _vipBtn = addAt<VipBtn>({520, 66});

    const auto recharge = addAt<TextureBtn>({509, 10}, "rechargeBtnUp");
    recharge->setScale(1.2);
    listen(*recharge, Button::TRIGGERED, [] {
        EventBus::ins().dispatch(GameEvent::SHOW_RECHARGE);
        SoundManager::playSound("click");
    });
}

void UserInfoBar::updateUserInfo(const UserBase& user) {
    _exp.bar->setValue(ExpUtil::getExpRate(user.curExp, user.nextExp));
    _exp.text->setText(ExpUtil::getExpStr(user.curExp, user.nextExp));
    _nameT->setText(user.name);
    _vipBtn->setVipLevel(user.vipLevel);

    // A share of the maximum: 45 of 60 gives 0.75, and the cast keeps the division from being cut
    // to 0. While the current level is not known, maxEnergy() is 0 and the bar shows full instead
    // of dividing by it.
    _energy.bar->setValue(maxEnergy() > 0 ? static_cast<double>(user.energy) / maxEnergy() : 1);
    _energy.text->setText(std::to_string(user.energy) + "/" + std::to_string(maxEnergy()));
    _countdown->plan(user);

    _gameMoney->setValue(user.gameMoney);
    _goldMoney->setValue(user.goldMoney);
    _levelT->setText(std::to_string(user.level));
}

UserInfoBar::Meter UserInfoBar::addMeter(double top, const char* skin, const char* icon) {
    // Braced initialisation runs left to right, so the bar is added before the text and the
    // figures lie over it.
    Meter meter{addAt<CustomProgressBar>({56, top}, skin, 248, 26),
                addAt<TextField>({56, top}, 248, 26, "", outlinedStyle(20))};
    addAt<Image>({20, top - 5}, uiTexture(icon));
    return meter;
}

} // namespace kordane
