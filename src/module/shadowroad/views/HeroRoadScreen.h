#pragma once

#include "component/base/GameScreen.h"
#include "component/list/TabListItemRenderer.h"
#include "foundation/vos/dic/Pve.h"
#include "module/shadowroad/views/PveGatesContainer.h"
#include "module/shadowroad/views/PveInfoItem.h"
#include "platform/core/Callback.h"

namespace kordane {

/// The campaign: a tab for each chapter over the gates of the one selected, and the checks before a gate fight.
class HeroRoadScreen : public GameScreen {
public:
    HeroRoadScreen();

private:
    void closeHandler() override;
    void transitionCompleteHandler() override;

    void showChapters();
    void showSelectedChapter();
    void revealChapter();

    // The steps from a row's fight button to the road into the fight.
    void checkPrice(PveInfoItem& row);
    void priceFight(PveInfoItem& row);
    void checkEnergy(PveInfoItem& row);
    void offerFreeEnergy(const Callback<>& goOn);
    void leadToTaskAwards();

    Ref<List<TabItem>> _tabs;
    Ref<PveGatesContainer> _gates;
    RefList<Pve> _chapters; ///< those that have a tab
    Ref<Pve> _currentPve;   ///< the last that is open
};

} // namespace kordane
