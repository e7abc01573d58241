/*
 * Shows the table of VIP levels, taken from GameModel when it is kept there and otherwise fetched
 * with GetVipInfoCmd. Both ways end in showVips, which fills the headline and adds the rows; after
 * a fetch the panel stands without them until the answer comes.
 */
#include "module/userInfo/views/VipPanel.h"

#include <fmt/format.h>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "module/userInfo/controller/GetVipInfoCmd.h"
#include "module/userInfo/views/VipInfoItem.h"

namespace kordane {

std::string vipHeadline(int nextVipLevel, int needMoney) {
    if (nextVipLevel < 0) return "你已经是最高VIP特权了";
    // Level 1 with 100 gives "只需购买100水晶,你将尊享VIP1特权"; from level 2 on the sentence starts with
    // "再购买".
    return fmt::format("{}{}水晶,你将尊享VIP{}特权", nextVipLevel == 1 ? "只需购买" : "再购买", needMoney,
                       nextVipLevel);
}

VipPanel::VipPanel()
    : _headlineT(addAt<TextField>({31, 72}, 580, 56, "", TextStyle{.size = 32, .color = TEXT_ORANGE, .bold = true})),
      _rows(addAt<VContainer>({31, 136}, 590, 700, 15)) {
    setSize(624, 950);
    setTitle("vipt");

    const auto upgradeBtn = addAt<GreenButton>({221, 852}, "升级VIP");
    upgradeBtn->setWidth(200);
    listen(*upgradeBtn, Button::TRIGGERED, [] {
        EventBus::ins().dispatch(GameEvent::SHOW_RECHARGE);
        SoundManager::playSound("click");
    });

    if (const amf::Value& cached = GameModel::ins().vipListData; !cached.isNull()) {
        showVips(cached);
    } else {
        send<GetVipInfoCmd>(owned([this](const amf::Value& table) { showVips(table); }));
    }
}

// Adds rows without clearing earlier ones, so it may run only once for a panel. While the player's
// own level is null, no row is marked.
void VipPanel::showVips(const amf::Value& table) {
    _headlineT->setText(vipHeadline(table["nextVipLevel"].toInt(), table["needMoney"].toInt()));
    const Ref<Vip>& own = GameModel::ins().vip();
    for (const auto& vip : table["vips"].list<Vip>())
        _rows->content().add<VipInfoItem>(*vip)->setIsCurrent(own && own->level == vip->level);
}

} // namespace kordane
