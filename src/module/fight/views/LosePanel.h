#pragma once

#include "module/fight/model/FightGains.h"
#include "module/fight/views/ResultPanel.h"

namespace kordane {

/// The result of a lost fight, with three ways of growing stronger, and the little that it brought.
class LosePanel : public ResultPanel {
public:
    LosePanel();

    void showResult(const FightGains& gains);

private:
    void addRoute(const Ref<Button>& button, std::string_view screenId);

    Ref<TextField> _roundLimitT;
    Ref<Label> _refundT;
    Ref<Image> _energyIcon;
};

} // namespace kordane
