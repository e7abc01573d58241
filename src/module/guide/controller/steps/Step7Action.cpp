#include "module/guide/controller/steps/Step7Action.h"

#include "component/base/Navigation.h"

namespace kordane {

void Step7Action::initEvent() {
    on(GuideEvent::HERO_BOUGHT, [this] {
        show({.speech = say(430, "stp7d3")});
        awaitTap([this] {
            changeScreen(ScreenConst::SCREEN_HOME);
            EventBus::ins().dispatch(GuideEvent::CLOSE_SELF);
            saveStep();
        });
    });
}

void Step7Action::enterStep() {
    show({.hole = Rect{444, 840, 92, 102}, .arrow = {{{481, 833}, Down}}, .speech = say(500, "stp7d1")});
    awaitScreen(ScreenConst::SCREEN_SHOP, [this] {
        show({.hole = Rect{233, 307, 174, 409}, .arrow = {{{315, 639}, Down}}, .speech = say(700, "stp7d2")});
        restartIfFetchFails();
    });
}

} // namespace kordane
