#pragma once

#include "foundation/consts/LayoutConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "module/userInfo/views/UserInfoBar.h"

namespace kordane {

/// Puts the status bar on the home and keeps it up to date.
struct InitUserInfoController {
    static void init(Node& home) {
        UserInfoBar& bar = *home.addAt<UserInfoBar>({0, LayoutConst::USER_INFO_POS});
        bar.listen(EventBus::ins(), GameEvent::USER_DATA_UPDATED,
                   [&bar](const UserBase& user) { bar.updateUserInfo(user); });
    }
};

} // namespace kordane
