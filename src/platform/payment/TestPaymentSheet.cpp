/*
 * Lays the sheet out in fixed units and scales it as one piece to the screen. A tap on either
 * button replaces both with a waiting line and dispatches the choice; taking the sheet down is
 * left to the listener.
 */
#include "platform/payment/TestPaymentSheet.h"

#include <algorithm>

namespace kordane {
namespace {

constexpr Size SHEET{540, 480};
constexpr Size SHEET_WITH_MARGIN{640, 960};
constexpr Size SHEET_BUTTON{220, 72};
constexpr double SHEET_BUTTONS_Y = 376;
constexpr Color SHEET_GREY = 0x6B7280;

} // namespace

TestPaymentSheet::TestPaymentSheet(Size screen, const Payment& payment) {
    add<Quad>(screen.width, screen.height)->alpha = 0.7;
    const auto sheet = addAt<Quad>(localBounds().centre(), SHEET.width, SHEET.height, WHITE);
    sheet->centrePivot();
    // The tighter side decides, so the sheet fits whole: a 1280 by 960 screen gives min(2, 1) = 1,
    // and 320 by 960 gives min(0.5, 1) = 0.5, a sheet 270 wide.
    sheet->setScale(std::min(screen.width / SHEET_WITH_MARGIN.width, screen.height / SHEET_WITH_MARGIN.height));

    const auto addLine = [&sheet](double top, double lineHeight, const std::string& text, const TextStyle& style) {
        return sheet->addAt<TextField>({30, top}, SHEET.width - 60, lineHeight, text, style);
    };
    sheet->add<Quad>(SHEET.width, 112, 0xFDE68A);
    addLine(12, 52, "测试支付", {.size = 38, .color = INK, .bold = true});
    addLine(64, 36, "仅供测试，不会产生真实扣款", {.size = 24, .color = 0x92400E});
    addLine(132, 48, payment.goodsName, {.size = 34, .color = INK, .bold = true});
    addLine(182, 40, payment.goodsDesc, {.size = 24, .color = SHEET_GREY});
    addLine(232, 80, "金额 " + std::to_string(payment.price), {.size = 54, .color = 0xC8372D, .bold = true});
    addLine(320, 32, "订单 " + payment.orderId, {.size = 20, .color = SHEET_GREY});
    // Shares the strip of the buttons, and so stays empty until they are gone.
    _waitT = addLine(SHEET_BUTTONS_Y, SHEET_BUTTON.height, "", {.size = 30, .color = SHEET_GREY});

    _buttons = sheet->addAt({0, SHEET_BUTTONS_Y});
    addButton(36, SHEET_GREY, "取消", CANCEL);
    // Mirrors the left button's margin: 540 - 36 - 220 puts it at 284, 28 past the other's right
    // edge.
    addButton(SHEET.width - 36 - SHEET_BUTTON.width, 0x15803D, "支付", PAY);
}

void TestPaymentSheet::addButton(double left, Color fill, const std::string& caption, EventType<> choice) {
    const auto button = _buttons->addAt<Quad>({left, 0}, SHEET_BUTTON.width, SHEET_BUTTON.height, fill);
    button->add<TextField>(SHEET_BUTTON.width, SHEET_BUTTON.height, caption,
                           TextStyle{.size = 32, .color = WHITE, .bold = true});
    listen(*button, TAP, [this, choice] {
        // Both buttons leave with their common parent before the choice goes out, so one sheet
        // does not send two.
        _buttons->removeFromParent();
        _waitT->setText("正在处理…");
        // Comes last, since a listener may let go of the sheet during this call.
        dispatch(choice);
    });
}

} // namespace kordane
