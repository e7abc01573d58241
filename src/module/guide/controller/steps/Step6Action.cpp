#include "module/guide/controller/steps/Step6Action.h"

#include "component/base/Navigation.h"
#include "foundation/consts/EquipTypeConst.h"
#include "foundation/model/ScreenDataHolder.h"
#include "module/guide/controller/steps/Lessons.h"

namespace kordane {

namespace {

constexpr std::string_view PUT_ON_CALL = "equipClient.equip";

/// Whether the hero whose team the lesson shows wears a weapon, as the client holds it.
bool wearsWeapon() {
    const Ref<UserHero>& hero = ScreenDataHolder::ins().selectedUserHero;
    return hero && ArrayUtil::findBy(hero->userEquips, &UserEquip::equipType, EquipTypeConst::EQUIP_TYPE_ATTACK);
}

} // namespace

void Step6Action::initEvent() {
    on(GuideEvent::SHOW_CHOOSE_EQUIP, [this] {
        show({.hole = Rect{28, 131, 586, 142}, .arrow = {{{526, 208}, Right}}, .speech = say(280, "stp6d2")});
        restartIfFetchFails({"equipClient.listEquips"});
    });
    on(GuideEvent::EQUIP_SELECTED, [this] { pointAtPutOn(); });
    on(GameEvent::EQUIP_PUT_ON, [this] { conclude(); });
}

void Step6Action::enterStep() {
    if (GameModel::ins().getFightHeros().size() < 2) return saveStep();

    sortHerosByStar();
    show({.hole = Rect{141, 264, 111, 111}, .arrow = {{{250, 315}, Left}}});
    awaitScreen(ScreenConst::SCREEN_HERO_TEAM, [this] { pointAtWeaponSlot(); });
}

void Step6Action::pointAtWeaponSlot() {
    // An earlier run has put the weapon on.
    if (wearsWeapon()) return conclude();

    show({.hole = Rect{89, 625, 110, 110}, .arrow = {{{198, 681}, Left}}, .speech = say(350, "stp6d1")});
}

void Step6Action::pointAtPutOn() {
    show({.hole = Rect{251, 785, 136, 62}, .arrow = {{{317, 785}, Down}}});
    // A put-on whose answer was lost may have been carried out: the server's word on the wearers tells.
    onCallFailed(PUT_ON_CALL, [this] {
        awaitOutcome(
            Holding::HEROES, wearsWeapon,
            [this] {
                closePanels();
                conclude();
            },
            [this] { pointAtPutOn(); });
    });
}

void Step6Action::conclude() {
    show({.hole = Rect{88, 623, 111, 111}, .speech = say(380, "stp6d3")});
    awaitTap([this] {
        show({});
        saveStep();
        changeScreen(ScreenConst::SCREEN_HOME);
    });
}

} // namespace kordane
