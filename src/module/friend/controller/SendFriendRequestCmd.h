/*
 * Sends a friend request as soon as it is constructed and, unless told otherwise, confirms it with
 * a tip.
 */
#pragma once

#include "component/dialog/InfoTips.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "module/friend/service/FriendDelegate.h"

namespace kordane {

/// Asks another player to become a friend.
class SendFriendRequestCmd : public Command<void> {
public:
    explicit SendFriendRequestCmd(Number userId, bool showInfo = true) : _showInfo(showInfo) {
        FriendDelegate(*this).friendRequest(userId);
    }

private:
    void result() override {
        if (_showInfo) InfoTips::ins().showInfo(GUtil::text("reqstSdfirmd"));
    }

    // Silences only the tip on success; it has no say in a refusal.
    bool _showInfo;
};

} // namespace kordane
