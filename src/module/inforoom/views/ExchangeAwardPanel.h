#pragma once

#include "component/base/BasePanel.h"

namespace kordane {

/// Takes a gift code. After a refusal it stays open with the code as it was typed.
class ExchangeAwardPanel : public BasePanel {
public:
    ExchangeAwardPanel();
};

} // namespace kordane
