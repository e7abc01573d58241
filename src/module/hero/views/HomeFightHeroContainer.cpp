/*
 * Builds the home's line-up block and keeps it current. The strip takes its places from the model
 * once and then follows two events, one that brings new places and one that only calls for a
 * redraw. A tap on a hero leaves it in the shared `ScreenDataHolder` and changes to the team
 * screen, while a tap on an empty place opens the line-up editor, as the button does. The banner
 * is added only if `isFirstPay` is set when the block is made.
 */
#include "module/hero/views/HomeFightHeroContainer.h"

#include "component/assets/SoundManager.h"
#include "component/base/Buttons.h"
#include "component/base/Navigation.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/model/ScreenDataHolder.h"
#include "foundation/utils/GUtil.h"
#include "module/hero/views/HomeHeroListItemRenderer.h"
#include "platform/core/Timers.h"
#include "platform/tween/Tween.h"

namespace kordane {
HomeFightHeroContainer::HomeFightHeroContainer() {
    addAt<Scale9Image>({6, 22}, uiTexture("homeBlockBg"), 628, 206);
    addAt<Image>({18, 35}, uiTexture("fightHeroT"));
    addStrip();

    const auto lineUp = addAt<YellowButton>({491, 34}, GUtil::text("embattle"));
    lineUp->setSize(113, 46);
    lineUp->setScale(1.1);
    listen(*lineUp, Button::TRIGGERED, [] {
        openLineUpEditor();
        SoundManager::playSound("click");
    });

    if (GlobalVars::ins().isFirstPay) addFirstPayBanner();
}

void HomeFightHeroContainer::addStrip() {
    const auto strip = addAt<List<Ref<FightHeroPosData>>>(
        {10, 84}, Layout{.flow = Flow::Horizontal, .gap = 3, .padding = {5, 5, 5, 5}});
    strip->isSelectable = false;
    strip->setItemRenderer<HomeHeroListItemRenderer>();
    strip->setSize(618, 138);
    strip->setData(GameModel::ins().fightHeroPos());
    // The strip slides in from x 200 to the x of 10 that it was laid out at.
    tween(*strip, 0.8s).from(Prop::X, 200);

    listen(EventBus::ins(), GameEvent::FIGHT_HEROS_POS_CHANGED,
           [strip](const RefList<FightHeroPosData>& places) { strip->updateData(places); });
    listen(EventBus::ins(), GameEvent::FIGHT_HEROS_CHANGED, [strip] { strip->refresh(); });
    listen(*strip, HomeHeroListItemRenderer::TRIGGERED, [](const Ref<UserHero>& hero) {
        SoundManager::playSound("click");
        if (!hero) return openLineUpEditor();
        // Set before the screen changes, so that the team screen can find the hero as it opens.
        ScreenDataHolder::ins().selectedUserHero = hero;
        changeScreen(ScreenConst::SCREEN_HERO_TEAM);
    });
}

void HomeFightHeroContainer::addFirstPayBanner() {
    Image& banner = *addAt<Image>({320, 266}, uiTexture("fpawd"));
    banner.centrePivot();

    // Stopping a pulse halfway would leave the banner at some size in between, and the next pulse
    // would take that as its end. Hence the scale goes back to 1 each time.
    const auto rest = [&banner] {
        killTweens(banner);
        banner.setScale(1);
    };
    setInterval(banner, 8s, [&banner, rest] {
        rest();
        // Ten repeats of 0.3 s take about three seconds, so a pulse is over well before the next
        // one starts at 8 s.
        tween(banner, 0.3s).from(Prop::ScaleX, 1.1).from(Prop::ScaleY, 1.16).repeat(10).yoyo();
    });
    banner.listen(banner, TAP, [rest] {
        EventBus::ins().dispatch(GameEvent::SHOW_RECHARGE);
        SoundManager::playSound("click");
        rest();
    });
    // The flag is read only at the start, so this event is what takes the banner away later.
    banner.listen(EventBus::ins(), GameEvent::RECHARGE_SUCCESS, [&banner] { banner.dispose(); });
}

} // namespace kordane
