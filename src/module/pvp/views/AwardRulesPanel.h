#pragma once

#include "component/base/BasePanel.h"

namespace kordane {

/// What each rank wins at the end of a period.
class AwardRulesPanel : public BasePanel {
public:
    AwardRulesPanel();
};

} // namespace kordane
