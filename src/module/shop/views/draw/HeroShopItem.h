#pragma once

#include "foundation/vos/model/UserPveGate.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// One slot of the ninja selection: what it may give, when it is free again, its price and the button that draws.
class HeroShopItem : public Box {
public:
    static constexpr size_t SLOT_COUNT = 3;

    /// 0 is the dearest slot.
    explicit HeroShopItem(size_t index);

    void renderData(const Ref<UserPveGate>& slot);

private:
    void tick();
    void showFreeCount();
    void setFreeBuy(bool free);
    void buy();
    Number remainingMs() const;

    int _index;
    Ref<UserPveGate> _upvegateData;
    bool _freeBuy = false;
    Handle _countdown;
    Ref<TextField> _freeT;
    Ref<Node> _priceLine;
    Ref<Label> _priceT;
};

} // namespace kordane
