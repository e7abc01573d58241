/*
 * Scrolls one notice at a time from right to left and starts the next when the last has left. The
 * bar requests the list when built and every ten minutes, but takes it from
 * ANNOUNCEMENT_DATA_CHANGE, not from the command.
 */
#include "module/announcement/views/AnnouncementBar.h"

#include "component/assets/AssetUtil.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "module/announcement/controller/NoticeCmds.h"
#include "platform/core/Timers.h"
#include "platform/core/Utf8.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

constexpr double BAR_WIDTH = 640;
constexpr size_t LONGEST_NOTICE = 35;

} // namespace

AnnouncementBar::AnnouncementBar() {
    add<Scale9Image>(uiTexture("announcementBg"), BAR_WIDTH, 39);
    _text = addAt<Label>({0, 3}, "", TextStyle{.size = 24, .color = WHITE});

    listen(EventBus::ins(), GameEvent::TOGGLE_ANNOUNCEMENT, [this](bool shown) { visible = shown; });
    listen(EventBus::ins(), GameEvent::ANNOUNCEMENT_DATA_CHANGE, [this](const RefList<SysNotice>& notices) {
        // An empty list leaves the old one running; showNext would otherwise take a remainder by
        // zero.
        if (notices.empty()) return;
        _notices = notices;
        _next = 0;
        showNext();
    });

    send<GetSysNoticeCmd>();
    setInterval(*this, 10min, [] { send<GetSysNoticeCmd>(); });
}

void AnnouncementBar::showNext() {
    // Ends the running scroll, whose completion would otherwise start a second chain.
    killTweens(*_text);
    _text->setText(utf8::substr(_notices[_next++ % _notices.size()]->notice, 0, LONGEST_NOTICE));
    _text->x = BAR_WIDTH;
    // The time is fixed, so a longer text moves faster.
    tween(*_text, 15s).to(Prop::X, -_text->width()).ease(Ease::Linear).then([this] { showNext(); });
}

} // namespace kordane
