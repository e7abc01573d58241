/*
 * Plays a payment through on a sheet: `pay` shows it and reports the beginning, and the player's
 * choice leads to `finish`, which takes the sheet down and reports the result, then the end.
 */
#include "platform/payment/TestPaymentExtension.h"

#include <utility>

#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpTransport.h"
#include "platform/net/Url.h"
#include "platform/payment/PayEventCode.h"

namespace kordane {
namespace {

/// Lets the notice reach the server before the game asks it about the order.
constexpr Seconds NOTICE_HEAD_START = 0.5s;

} // namespace

bool TestPaymentExtension::serves(const std::string& gameServer, const std::string& notifyUrl) const {
    return isLoopbackUrl(gameServer) && isLoopbackUrl(notifyUrl);
}

void TestPaymentExtension::pay(const Payment& payment) {
    if (_sheet) _sheet->removeFromParent();
    _sheet = Stage::native().add<TestPaymentSheet>(Stage::native().size(), payment);

    listen(*_sheet, TestPaymentSheet::CANCEL, [this] { finish(PayEventCode::PAY_RESULT_NO); });
    listen(*_sheet, TestPaymentSheet::PAY, [this, payment] {
        if (!isLoopbackUrl(payment.notifyUrl)) return finish(PayEventCode::PAY_RESULT_NO);
        // "/notify" becomes "/notify?orderId=7", while "/notify?a=1" becomes
        // "/notify?a=1&orderId=7".
        const char* separator = payment.notifyUrl.find('?') == std::string::npos ? "?" : "&";
        HttpTransport::ins().get(payment.notifyUrl + separator + "orderId=" + percentEncode(payment.orderId));
        // `get` has no completion, so the success notice rests on this delay and not on an answer
        // from the server.
        delayCall(*_sheet, NOTICE_HEAD_START, [this] { finish(PayEventCode::PAY_RESULT_OK); });
    });
    dispatch(STATUS, PayEventCode::PAY_RESULT_BEGIN);
}

void TestPaymentExtension::finish(std::string_view code) {
    // The field is emptied before the notices go out, so a listener that calls `pay` from one
    // finds no old sheet.
    std::exchange(_sheet, nullptr)->removeFromParent();
    dispatch(STATUS, code);
    dispatch(STATUS, PayEventCode::PAY_RESULT_END);
}

} // namespace kordane
