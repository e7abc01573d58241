#pragma once

#include <string>

#include "component/base/BasePanel.h"
#include "component/base/VContainer.h"
#include "platform/amf/Value.h"

namespace kordane {

/// What the player has still to buy for the next VIP level; `nextVipLevel` is -1 at the highest.
std::string vipHeadline(int nextVipLevel, int needMoney);

/// The privileges of every VIP level, with the player's own marked and a way to the recharge.
class VipPanel : public BasePanel {
public:
    VipPanel();

private:
    void showVips(const amf::Value& table);

    Ref<TextField> _headlineT;
    Ref<VContainer> _rows;
};

} // namespace kordane
