#pragma once

#include "platform/display/Image.h"

namespace kordane {

/// The lettering of a VIP level; a level without a picture gets the nearest.
Texture vipPicture(int level);

/// The VIP badge. It shows and follows the player's VIP level by itself, and a tap asks for the VIP popup.
class VipBtn : public Node {
public:
    VipBtn();

    void setVipLevel(int level);

private:
    Ref<Image> _vipT;
};

} // namespace kordane
