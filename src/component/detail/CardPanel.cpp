/*
 * Lays out the shared popup frame and sends the button's trigger to the subclass's operate().
 */
#include "component/detail/CardPanel.h"

#include "component/badge/BalanceBadges.h"
#include "platform/controls/Button.h"

namespace kordane {

CardPanel::CardPanel(std::string_view titleKey, double panelHeight, Gold gold) {
    setSize(624, panelHeight);
    setTitle(titleKey);
    if (gold == Gold::Shown) addAt<GoldBalance>({417, 68});
    // The card moves down from 80 to 122 to clear the balance, and addBlock() reads its y, so the
    // block follows.
    _detailCard = addAt<DetailCard>({28, gold == Gold::Shown ? 122.0 : 80.0});

    _operateBtn = addAt<GreenButton>({252, panelHeight - 92});
    _operateBtn->setSize(138, 64);
    listen(*_operateBtn, Button::TRIGGERED, [this] { operate(); });
}

} // namespace kordane
