/*
 * Shows a line-up handed in through showEmbattleInfo, with the captain's jutsu below it, and opens
 * a hero's details when a slot of the frame is touched.
 */
#include "module/pvp/views/UserEmbattleInfoPanel.h"

#include "component/assets/TextfieldFactory.h"
#include "component/dialog/DetailCardOpener.h"
#include "foundation/event/GameEvent.h"
#include "foundation/utils/GUtil.h"
#include "module/shadowroad/model/JutsuLines.h"

namespace kordane {

UserEmbattleInfoPanel::UserEmbattleInfoPanel()
    : _frame(addAt<EmbattleOverViewFrame>({24, 140})),
      _jutsuT(addAt<TextField>({44, 622}, 554, 90, "队长忍术:", descStyle(25))) {
    setSize(624, 830);
    setTitle("embtinfo");
    addChild(TextfieldFactory::createDescT("看到差距了吧！ 别颤抖，没事去商店选拔选拔忍者！", 586, 40, 24), {28, 82});
    addChild(TextfieldFactory::createOrangeDescT("轻触可查看忍者详情", 586, 40, 24), {28, 572});

    listen(*addAt<GreenButton>({252, 730}, GUtil::text("confirm")), Button::TRIGGERED, [this] { closeSelf(); });
    listen(*_frame, GameEvent::SHOW_FRIEND_HERO_DETAIL, [](Event& event) {
        // The cast is to a reference, so an event from any other kind of node would throw
        // std::bad_cast.
        const auto& slot = dynamic_cast<const EmbattlePosItem&>(event.target());
        DetailCardOpener::ins().showDetailCardPanel(slot.getTargetHero(), DetailKind::InList);
    });
}

void UserEmbattleInfoPanel::showEmbattleInfo(const RefList<UserHero>& fightHeros) {
    // The frame is filled first, because the next line reads the captain back from its lead slot.
    _frame->showHeros(fightHeros);
    captainJutsuLine(_frame->getLeadPosItem().getTargetHero()).showIn(*_jutsuT);
}

} // namespace kordane
