/*
 * Lays the picture of a VIP level over a button that asks for the VIP popup. The first level comes
 * from the user record, later ones from the VIP record when its update event arrives.
 */
#include "component/badge/VipBtn.h"

#include <string>

#include "component/base/Buttons.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"

namespace kordane {

Texture vipPicture(int level) {
    constexpr int HIGHEST_PICTURE = 10;
    // Level 12 gets "vip10" and level -1 gets "vip0".
    return uiTexture("vip" + std::to_string(std::clamp(level, 0, HIGHEST_PICTURE)));
}

VipBtn::VipBtn() {
    listen(*addAt<TextureBtn>({0, 3}, "vipBg"), Button::TRIGGERED,
           [] { EventBus::ins().dispatch(GameEvent::SHOW_VIP_PANEL); });
    _vipT = addAt<Image>({1, 0});
    // The picture lies on top of the button and would otherwise take its taps.
    _vipT->touchable = false;
    const auto& user = GameModel::ins().userBase();
    setVipLevel(user ? user->vipLevel : 0);

    listen(EventBus::ins(), GameEvent::VIP_UPDATED, [this] {
        if (const auto& vip = GameModel::ins().vip()) setVipLevel(vip->level);
    });
}

void VipBtn::setVipLevel(int level) {
    _vipT->setTexture(vipPicture(level));
}

} // namespace kordane
