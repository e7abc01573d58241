#pragma once

#include "component/base/BasePanel.h"
#include "component/base/VContainer.h"
#include "foundation/vos/dic/AlertNotice.h"

namespace kordane {

/// The long notices that greet a returning player.
class AlertNoticePanel : public BasePanel {
public:
    explicit AlertNoticePanel(std::string_view titleKey = "sysNotice", double titleShift = 230);

    void showDailyLogins(const RefList<AlertNotice>& notices);

private:
    Ref<VContainer> _container;
};

} // namespace kordane
