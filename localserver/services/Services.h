#pragma once

#include "localserver/rules/Call.h"

/// The remote operations, a file to each client.
namespace kordane::localserver {

using amf::Value;

/// By name.
using Operations = std::map<std::string, Value (*)(Call&), std::less<>>;

Operations commonOperations();
Operations mainOperations();
Operations guideOperations();
Operations userOperations();
Operations noticeOperations();
Operations heroOperations();
Operations equipOperations();
Operations pveOperations();
Operations pvpOperations();
Operations shopOperations();
Operations paymentOperations();
Operations friendOperations();
Operations packOperations();
Operations handBookOperations();

/// What the payment firm's notice does: books the order, once. Refuses an unknown one.
void payOrder(Call& call, const std::string& orderId);

} // namespace kordane::localserver
