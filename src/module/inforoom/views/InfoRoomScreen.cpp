/*
 * Lays out the info room: a tab bar with a single label, the list of task awards below it, and a
 * button that opens the gift code panel.
 */
#include "module/inforoom/views/InfoRoomScreen.h"

#include "foundation/utils/GUtil.h"
#include "module/inforoom/views/ExchangeAwardPanel.h"
#include "module/inforoom/views/SysAwardListFrame.h"
#include "platform/controls/TabBar.h"

namespace kordane {

InfoRoomScreen::InfoRoomScreen() {
    // Nothing listens to this bar: with one label there is no page to switch to, and the list is
    // added directly.
    addAt<TabBar>({14, 8}, std::vector{GUtil::text("sysAwd")});
    addAt<SysAwardListFrame>({0, 62});

    const auto exchange = addAt<BlueButton>({390, 4}, "兑换礼包");
    exchange->setSize(170, 56);
    listen(*exchange, Button::TRIGGERED, [] {
        make<ExchangeAwardPanel>()->open(500);
        SoundManager::playSound("click");
    });
}

} // namespace kordane
