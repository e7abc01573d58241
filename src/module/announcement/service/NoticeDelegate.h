#pragma once

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The notice service's operations for notices, pay awards and the VIP table.
class NoticeDelegate : public ServiceDelegate {
public:
    explicit NoticeDelegate(CommandBase& command) : ServiceDelegate(ClientConst::NOTICE, command) {}

    void listSystemNotice() { call("listSystemNotice"); }
    void listAlertNotice() { call("listAlertNotice"); }
    void listPayAwards() { call("listPayAwards"); }
    void acquireUserDepositAward(Number userDepositAwardId) { call("acquirePayAwards", userDepositAwardId); }
    void listVips() { call("listVips"); }
};

} // namespace kordane
