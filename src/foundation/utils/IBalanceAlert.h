#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Scope.h"

namespace kordane {

/// Tells the player that a price cannot be paid. The UI kit shows it as a dialog with only a confirm button.
class IBalanceAlert {
public:
    static IBalanceAlert& ins() { return Scope::get<IBalanceAlert>(); }
    virtual ~IBalanceAlert() = default;

    virtual void show(const std::string& text, Callback<> onConfirm) = 0;
};

} // namespace kordane
