/*
 * Lays out the two sound switches, a grid of buttons and the version line, all in the constructor.
 * A switch passes its new state on through a shared flag, the local record and an event. The
 * buttons either open a panel directly or dispatch an event and leave the opening to its
 * listeners.
 */
#include "module/more/views/MoreScreen.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/ArrayUtil.h"
#include "module/more/views/BookPanel.h"
#include "module/more/views/HelpPanel.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/storage/LocalRecord.h"

namespace kordane {
namespace {

constexpr std::array MARKETS_WITH_USER_CENTRE{PlatformConst::MARKET_CHANNEL_A, PlatformConst::MARKET_CHANNEL_B,
                                              PlatformConst::MARKET_CHANNEL_C};

// With the panel's type as template argument this is a plain function without parameters, so it
// can be given to `addEntry` as an action.
template <class Panel>
void openWithClick() {
    make<Panel>()->open(40);
    SoundManager::playSound("click");
}

} // namespace

MoreScreen::MoreScreen() {
    GlobalVars& globals = GlobalVars::ins();
    addAt<Label>({24, 6}, "更多", titleStyle());
    addAt<Scale9Image>({40, 110}, uiTexture("propDetailBg"), 560, 130);
    addSwitch(66, "音效", globals.muteSound, "muteSound", GameEvent::TOGGLE_SOUND);
    addSwitch(338, "音乐", globals.muteMusic, "muteMusic", GameEvent::TOGGLE_MUSIC);

    addEntry(0, "bookBtn_more", openWithClick<BookPanel>);
    addEntry(1, "relateInfoBtn_more", [] {
        EventBus::ins().dispatch(GameEvent::SHOW_INFO_PANEL);
        SoundManager::playSound("click");
    });
    addEntry(2, "helpBtn", openWithClick<HelpPanel>);
    // The fourth cell is filled only on the listed markets; elsewhere the grid ends after the help
    // button.
    if (ArrayUtil::contains(MARKETS_WITH_USER_CENTRE, globals.currentPlatform)) {
        addEntry(3, "vdCenterBtn", [] { EventBus::ins().dispatch(GameEvent::SHOW_USER_CENTER); });
    }

    // The platform must be set before this screen is built, since it is dereferenced here without
    // a test.
    const PlatformInfo& channel = *globals.currentPlatform;
    addAt<TextField>({0, 745}, 640, 30,
                     fmt::format("Version:{}/{}/{}", GlobalVars::version, channel.id, channel.channel),
                     TextStyle{.size = 20, .color = 0x666666});
}

// The listener keeps a reference to `muted`, so the flag must outlive the switch; both callers
// pass a field of `GlobalVars`. The switch shows the opposite of the flag: on means not muted. The
// flag is written first, so that whatever reads it during the event or the click finds the new
// value.
void MoreScreen::addSwitch(double left, const char* label, bool& muted, const char* recordKey,
                           EventType<bool> toggled) {
    addAt<Label>({left, 149}, label, titleStyle());
    addAt<Image>({left + 100, 145}, uiTexture("trackbg"));
    ToggleSwitch& toggle = *addAt<ToggleSwitch>({left + 108, 151}, !muted);
    listen(toggle, ToggleSwitch::CHANGE, [&toggle, &muted, recordKey, toggled] {
        muted = !toggle.isSelected();
        LocalRecord::ins().set(recordKey, muted);
        EventBus::ins().dispatch(toggled, muted);
        SoundManager::playSound("click");
    });
}

// Cells count from 0, left to right, two to a row. Cell 3 is in row 1, right column, and so stands
// at 330, 450.
void MoreScreen::addEntry(int cell, const char* textureKey, std::function<void()> action) {
    const int row = cell / 2;
    const auto button = addAt<TextureBtn>({40 + cell % 2 * 290.0, 285 + row * 165.0}, textureKey);
    button->setScale(1.08);
    listen(*button, Button::TRIGGERED, std::move(action));
}

} // namespace kordane
