#pragma once

#include <string>
#include <utility>

#include "component/dialog/Dialog.h"
#include "foundation/utils/IBalanceAlert.h"

namespace kordane {

/// Says in a dialog that a price cannot be paid.
class BalanceAlert : public IBalanceAlert {
public:
    void show(const std::string& text, Callback<> onConfirm) override {
        Dialog::showDialog(DialogButtons::ConfirmOnly, text, {std::move(onConfirm)});
    }
};

} // namespace kordane
