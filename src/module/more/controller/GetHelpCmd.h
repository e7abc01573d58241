/*
 * Sends the request for the help pages as soon as the command is built, and hands the list that
 * comes back, unchanged, to the callback given at construction.
 */
#pragma once

#include <utility>

#include "foundation/service/QuietCommand.h"
#include "foundation/vos/dic/AlertNotice.h"
#include "module/inforoom/service/InfoRoomDelegate.h"

namespace kordane {

/// Fetches the help pages.
class GetHelpCmd : public QuietCommand<RefList<AlertNotice>> {
public:
    explicit GetHelpCmd(Callback<RefList<AlertNotice>> callBack) : _callBack(std::move(callBack)) {
        InfoRoomDelegate(*this).gameHelps();
    }

private:
    void result(RefList<AlertNotice> pages) override { _callBack(std::move(pages)); }

    Callback<RefList<AlertNotice>> _callBack;
};

} // namespace kordane
