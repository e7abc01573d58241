#pragma once

#include <utility>

#include "foundation/service/QuietCommand.h"
#include "module/inforoom/service/InfoRoomDelegate.h"

namespace kordane {

/// Asks how many task awards can be claimed.
class GetSysAwardsCountCmd : public QuietCommand<int> {
public:
    explicit GetSysAwardsCountCmd(Callback<int> callBack) : _callBack(std::move(callBack)) {
        InfoRoomDelegate(*this).getSysAwardsCount();
    }

private:
    void result(int count) override { _callBack(count); }

    Callback<int> _callBack;
};

} // namespace kordane
