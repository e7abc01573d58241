#pragma once

#include <string>

#include "platform/display/Quad.h"
#include "platform/payment/PaymentExtension.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The screen of a test payment: a veil over the whole device, the goods, the price and two buttons. It is plain on
/// purpose, so that nobody takes it for a part of the game or for a real till.
class TestPaymentSheet : public Node {
public:
    static constexpr EventType<> PAY{"pay"};
    static constexpr EventType<> CANCEL{"cancel"};

    TestPaymentSheet(Size screen, const Payment& payment);

private:
    void addButton(double left, Color fill, const std::string& caption, EventType<> choice);

    Ref<Node> _buttons;
    Ref<TextField> _waitT;
};

} // namespace kordane
