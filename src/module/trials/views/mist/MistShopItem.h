#pragma once

#include "component/award/AwardMoneyIcon.h"
#include "component/base/Buttons.h"
#include "component/frame/ItemFrame.h"
#include "foundation/vos/model/UserSecretShop.h"
#include "platform/display/Box.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// One good of the mist shop, with its price and its buy button.
class MistShopItem : public Box {
public:
    MistShopItem();

    void showData(Ref<UserSecretShop> good);

private:
    void showPicture();
    void showSold();

    Ref<ItemFrame> _frame;
    Ref<Image> _soulIcon;
    Ref<TextField> _amountT;
    Ref<TextField> _nameT;
    Ref<AwardMoneyIcon> _price;
    Ref<Image> _soldIcon;
    Ref<YellowButton> _buyBtn;
    Ref<UserSecretShop> _good;
};

} // namespace kordane
