/*
 * Puts the three friend lists behind a tab bar, with a click sound on each change of tab.
 */
#include "module/friend/views/FriendPanel.h"

#include "component/assets/SoundManager.h"
#include "foundation/utils/GUtil.h"
#include "module/friend/views/FriendFrame.h"
#include "module/friend/views/FriendRecommendFrame.h"
#include "module/friend/views/FriendRequestFrame.h"
#include "platform/controls/TabNavigator.h"

namespace kordane {

FriendPanel::FriendPanel() {
    setSize(624, 920);
    const auto tabs = addAt<TabBar>(
        {40, 74}, std::vector{GUtil::text("myFrd"), GUtil::text("frdReqst"), GUtil::text("frdRecomd")}, 186, 2);
    // The pages must stand in the order of the tab labels above. They are given as factories, so
    // none is built on this line.
    const std::vector<TabNavigator::Factory> pages{make<FriendFrame>, make<FriendRequestFrame>,
                                                   make<FriendRecommendFrame>};
    addAt<TabNavigator>({28, 132}, tabs, pages)->clipRect =
        Rect{0, 0, PlayerListFrame::SIZE.width, PlayerListFrame::SIZE.height};
    listen(*tabs, TabBar::CHANGE, [] { SoundManager::playSound("click"); });
}

} // namespace kordane
