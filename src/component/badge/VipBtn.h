#pragma once

#include "platform/display/Image.h"

namespace kordane {

/// The VIP badge. It follows the player's VIP level by itself, and a tap asks for the VIP popup.
class VipBtn : public Node {
public:
    VipBtn();

    void setVipLevel(int level);

private:
    Ref<Image> _vipT;
};

} // namespace kordane
