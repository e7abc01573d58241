#pragma once

#include <optional>
#include <string>

#include "foundation/consts/ClientConst.h"
#include "foundation/service/AnswerReader.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// An order's id, kept as the server sent it: a text or a number.
struct OrderId {
    amf::Value value;
};

template <>
struct AnswerReader<OrderId> {
    static std::optional<OrderId> read(const amf::Value& data) {
        return data.toText().empty() ? std::nullopt : std::optional(OrderId{data});
    }
};

/// The operations on the orders by which crystals are bought.
class PayMentDelegate : public ServiceDelegate {
public:
    explicit PayMentDelegate(CommandBase& command) : ServiceDelegate(ClientConst::PAY_MENT, command) {}

    void generateUserOrder(Number rechargeItemId) { call("generateUserOrder", rechargeItemId); }
    void generateEncryptUserOrder(Number rechargeItemId) { call("generateEncryptUserOrder", rechargeItemId); }
    void queryUserOrder(Number orderId) { call("queryUserOrder", orderId); }
    void queryEncryptUserOrder(const std::string& orderId) { call("queryEncryptUserOrder", orderId); }
    void acquireFirstPayHero(const OrderId& orderId) { call("acquireFirstPayHero", orderId.value); }
};

} // namespace kordane
