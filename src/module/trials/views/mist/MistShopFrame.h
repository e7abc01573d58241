#pragma once

#include "module/trials/controller/MistShopCmds.h"
#include "module/trials/views/TrialFrame.h"
#include "module/trials/views/mist/MistShopItem.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageLoader.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The travelling merchant, whose goods change for free when a countdown runs out, or at once for crystals. The first
/// good rules the shop: it carries the countdown's end and the price of a refresh.
class MistShopFrame : public TrialFrame {
public:
    MistShopFrame();

private:
    void takeGoods(const MistGoods& goods);
    void stockShelf(const MistGoods& goods);
    void showGoods(const MistGoods& goods);
    Number timeLeft() const;
    void startCountdown();
    void tick();
    void confirmPaidRefresh();

    Ref<ImageLoader> _merchant;
    Ref<ScrollContainer> _shelf;
    Ref<TextField> _countdownT;
    Ref<Button> _refreshBtn;
    RefList<MistShopItem> _tiles;
    MistGoods _goods;
    Handle _ticker;
    Handle _nextShowing;
};

} // namespace kordane
