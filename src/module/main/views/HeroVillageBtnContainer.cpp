/*
 * Builds the home's row of village buttons and the marks above them. Bus events light the marks,
 * and the award mark is also lit by a count asked of the server at construction. A press on the
 * button below puts its mark out again.
 */
#include "module/main/views/HeroVillageBtnContainer.h"

#include <utility>

#include "component/assets/SoundManager.h"
#include "component/base/Buttons.h"
#include "component/base/Navigation.h"
#include "component/dialog/InfoTips.h"
#include "foundation/model/GlobalVars.h"
#include "module/inforoom/controller/GetSysAwardsCountCmd.h"

namespace kordane {
namespace {

/// A player fresh from the guide needs no telling why a mark is there.
void explainMark(AttentionIcon& mark, const char* reason) {
    // Visibility has to be read before deactive(), as it is what tells whether there was news to
    // explain.
    if (mark.visible && !GlobalVars::ins().isNewGuy) InfoTips::ins().showInfo(reason);
    mark.deactive();
}

} // namespace

HeroVillageBtnContainer::HeroVillageBtnContainer() {
    // The marks are created further down, which works because the actions look them up only when
    // pressed. Adding them after the buttons also draws them on top.
    addButton("heroCampbtnUp", 78, [this] {
        explainMark(*_heroMark, "有新忍者可以用来升级或上阵");
        changeScreen(ScreenConst::SCREEN_HERO_CAMP);
    });
    addButton("equipBtnUp", 198, [this] {
        explainMark(*_equipMark, "有新装备可以用来提升忍者属性");
        changeScreen(ScreenConst::SCREEN_EQUIP);
    });
    addButton("storageBtnUp", 320, [this] { bubble(GameEvent::SHOW_STORAGE_PANEL); });
    addButton("infoRoomBtnUp", 442, [this] {
        changeScreen(ScreenConst::SCREEN_INFO_ROOM);
        _awardMark->deactive();
    });
    _heroMark = addMark(156);
    _equipMark = addMark(277);
    _awardMark = addMark(520);

    EventBus& bus = EventBus::ins();
    listen(bus, GameEvent::HAS_NEW_HERO, [this] { _heroMark->visible = true; });
    listen(bus, GameEvent::HAS_NEW_EQUIP, [this] { _equipMark->visible = true; });
    listen(bus, GameEvent::SHOW_SYS_AWD_AT, [this] {
        // The flag makes the award list fetch anew when it is next built; the mark alone would
        // leave it showing the kept list.
        GlobalVars::ins().hasNewSysAward = true;
        showAwardMark();
    });
    // A count of 0 leaves the mark hidden, as addMark() made it.
    send<GetSysAwardsCountCmd>(owned([this](int count) {
        if (count > 0) showAwardMark();
    }));
}

void HeroVillageBtnContainer::addButton(const char* textureKey, double left, std::function<void()> action) {
    listen(*addAt<TextureBtn>({left, 0}, textureKey), Button::TRIGGERED, [action = std::move(action)] {
        action();
        SoundManager::playSound("click");
    });
}

Ref<AttentionIcon> HeroVillageBtnContainer::addMark(double left) {
    auto mark = addAt<AttentionIcon>({left, -10});
    mark->visible = false;
    return mark;
}

// The mark gets the same fixed number whatever the server counted: 3 awards and 40 awards look
// alike.
void HeroVillageBtnContainer::showAwardMark() {
    constexpr int TOO_MANY_TO_COUNT = 100;
    _awardMark->showAttentionCount(TOO_MANY_TO_COUNT);
}

} // namespace kordane
