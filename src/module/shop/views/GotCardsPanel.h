#pragma once

#include "component/base/BasePanel.h"
#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/dic/PveGate.h"
#include "platform/controls/List.h"

namespace kordane {

/// The cards of a pack just bought, and the offer to buy the same again.
class GotCardsPanel : public BasePanel {
public:
    GotCardsPanel();

    /// Buys a pack; when that succeeds, `onBought` runs and a new panel opens.
    static void buy(const Ref<PveGate>& pack, Owner& buyer, Callback<> onBought = {});

    /// Without a pack there is nothing to buy again.
    void showCards(const RefList<AwardItem>& cards, const Ref<PveGate>& pack = nullptr);

private:
    void closeHandler() override;

    Ref<PveGate> _pack;
    Ref<List<Ref<AwardItem>>> _list;
    Ref<GreenButton> _confirmBtn;
    Ref<YellowButton> _againBtn;
};

} // namespace kordane
