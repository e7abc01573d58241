/*
 * Lays out the slots and carries a draw from its success event to the popup. BUY_HERO_SUCCESS
 * brings the record that was won to playDraw(), which plays the movie over the game; on completion
 * the movie is removed and a GotHeroPanel opens with the same record. enableBack is off for just
 * as long as the movie plays.
 */
#include "module/shop/views/draw/HeroShopFrame.h"

#include <algorithm>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/RootManager.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "module/shop/views/draw/BuyHeroCardMovie.h"
#include "module/shop/views/draw/GotHeroPanel.h"

namespace kordane {

HeroShopFrame::HeroShopFrame() {
    addAt<Image>({100, 166}, uiTexture("viptbg"), 440, 76);
    addAt<TextField>({140, 172}, 360, 56, "广纳贤才 壮大队伍", titleStyle(36, 0xFFF4DA));
    listen(EventBus::ins(), GameEvent::BUY_HERO_SUCCESS, [this](const amf::Value& won) { playDraw(won); });
}

void HeroShopFrame::showHeroShopList(const RefList<UserPveGate>& heros) {
    // The guide leaves only the middle slot touchable.
    constexpr Point RIGHT_SLOT{433, 267};
    constexpr Point TO_NEXT_SLOT{-200, 0};

    if (_slots.empty()) {
        // Slot 0 stands on the right at x 433, the next ones at 233 and 33. An empty list makes no
        // slots, so the next list gets to make them.
        for (size_t i = 0; i < std::min(heros.size(), HeroShopItem::SLOT_COUNT); ++i)
            _slots.push_back(addAt<HeroShopItem>(RIGHT_SLOT + TO_NEXT_SLOT * static_cast<double>(i), i));
    }
    // A list shorter than the row leaves the remaining slots as they are, and surplus entries are
    // ignored.
    for (size_t i = 0; i < std::min(heros.size(), _slots.size()); ++i) _slots[i]->renderData(heros[i]);
}

void HeroShopFrame::playDraw(const amf::Value& won) {
    const auto movie = make<BuyHeroCardMovie>(won);
    // The record is captured by value, since this runs long after the event is over. The movie is
    // captured as a plain reference, because a Ref to it inside its own listener would form a
    // cycle.
    listen(*movie, Clip::COMPLETE, [won, &played = *movie] {
        played.removeFromParent();
        GlobalVars::ins().enableBack = true; // the popup holds it from now on
        const auto panel = make<GotHeroPanel>();
        panel->showDetails(won);
        panel->open(40);
        if (GameModel::ins().guideStep() == GotHeroPanel::GUIDE_STEP) EventBus::ins().dispatch(GuideEvent::HERO_BOUGHT);
    });
    GlobalVars::ins().enableBack = false; // while the movie plays
    RootManager::showClip(movie);
    movie->play();
}

} // namespace kordane
