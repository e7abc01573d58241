#pragma once

#include <string>

#include "component/badge/VipBtn.h"
#include "foundation/model/GameModel.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The VIP badge with what the player's VIP rank adds to some limit: "(VIP+3)".
class VipBonus : public Node {
public:
    explicit VipBonus(int Vip::*bonus) {
        add<VipBtn>();
        const auto show = [this, bonus] {
            const Vip vip = GameModel::ins().vip() ? *GameModel::ins().vip() : Vip{};
            _bonusT->setText("(VIP+" + std::to_string(vip.*bonus) + ")");
        };
        show();
        listen(EventBus::ins(), GameEvent::VIP_UPDATED, show);
    }

private:
    Ref<Label> _bonusT = addAt<Label>({102, 6}, "", TextStyle{.size = 26, .color = 0xB3241A});
};

} // namespace kordane
