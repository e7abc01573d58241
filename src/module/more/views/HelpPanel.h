#pragma once

#include "module/announcement/views/AlertNoticePanel.h"
#include "module/more/controller/GetHelpCmd.h"

namespace kordane {

/// The help pages, which it fetches itself. They have the form of notices.
class HelpPanel : public AlertNoticePanel {
public:
    HelpPanel() : AlertNoticePanel("help", 0) {
        send<GetHelpCmd>(owned([this](const RefList<AlertNotice>& pages) { showDailyLogins(pages); }));
    }
};

} // namespace kordane
