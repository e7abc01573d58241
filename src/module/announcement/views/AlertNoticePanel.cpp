/*
 * Builds a dialog from a title, a column for notices and one confirm button that closes it. The
 * column starts empty, and showDailyLogins fills it after construction.
 */
#include "module/announcement/views/AlertNoticePanel.h"

#include "component/assets/SoundManager.h"
#include "foundation/utils/GUtil.h"
#include "module/announcement/views/AlertNoticeItem.h"

namespace kordane {

AlertNoticePanel::AlertNoticePanel(std::string_view titleKey, double titleShift)
    : _container(addAt<VContainer>({35, 80}, 582, 660, 15)) {
    setTitle(titleKey);
    _titleT->x += titleShift;
    listen(*addAt<GreenButton>({250, 780}, GUtil::text("confirm")), Button::TRIGGERED, [this] {
        SoundManager::playSound("click");
        closeSelf();
    });
}

// Appends without clearing, so a second call adds to the first.
void AlertNoticePanel::showDailyLogins(const RefList<AlertNotice>& notices) {
    for (const auto& notice : notices) _container->content().add<AlertNoticeItem>(*notice);
}

} // namespace kordane
