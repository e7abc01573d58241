#pragma once

#include "module/fight/views/ResultPanel.h"

namespace kordane {

/// The result of a lost fight, with three ways of growing stronger. Its little gains are booked as it is filled.
class LosePanel : public ResultPanel {
public:
    LosePanel();

    /// Only an arena fight has a repute.
    void showResult(int money, int exp, std::optional<int> reput);

private:
    void addRoute(const Ref<Button>& button, std::string_view screenId);

    Ref<TextField> _roundLimitT;
    Ref<Label> _refundT;
    Ref<Image> _energyIcon;
};

} // namespace kordane
