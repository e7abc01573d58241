#pragma once

#include <utility>

#include "foundation/model/GameModel.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/vos/dic/AlertNotice.h"
#include "module/announcement/service/NoticeDelegate.h"

namespace kordane {

/// Fetches the notices that scroll across the top.
class GetSysNoticeCmd : public QuietCommand<RefList<SysNotice>> {
public:
    GetSysNoticeCmd() { NoticeDelegate(*this).listSystemNotice(); }

private:
    void result(RefList<SysNotice> notices) override { GameModel::ins().setSysNotice(std::move(notices)); }
};

/// Fetches the long notices that greet the player.
class GetAlertNoticeCmd : public QuietCommand<RefList<AlertNotice>> {
public:
    explicit GetAlertNoticeCmd(Callback<RefList<AlertNotice>> callBack) : _callBack(std::move(callBack)) {
        NoticeDelegate(*this).listAlertNotice();
    }

private:
    void result(RefList<AlertNotice> notices) override { _callBack(std::move(notices)); }

    Callback<RefList<AlertNotice>> _callBack;
};

} // namespace kordane
