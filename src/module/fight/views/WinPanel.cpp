/*
 * Fills the panel of a won fight from the gains it is handed and from the record in
 * FightDataCenter. showResult() may run again for a replay, so it sets everything that depends on
 * the result anew, except the level-up lines, which are kept for the same raised user.
 */
#include "module/fight/views/WinPanel.h"

#include <utility>

#include "component/award/AwardListItemRenderer.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/GUtil.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/views/FightGuideTrigger.h"

namespace kordane {

namespace {

constexpr double WIN_BANNER_Y = 22;

} // namespace

WinPanel::WinPanel()
    : ResultPanel(WIN_BANNER_Y, 1.6),
      _glow(addAt<Image>({MIDDLE, 0})),
      _awardList(addAt<List<Ref<AwardItem>>>(
          {115, 0}, Layout{.flow = Flow::Horizontal, .gap = 11, .padding = {5, 5, 5, 5}, .centred = true})),
      _levelUp(addAt<LevelUpComponet>({MIDDLE - LevelUpComponet::SIZE.width / 2, 468})) {
    addAt<Image>({MIDDLE, WIN_BANNER_Y}, uiTexture("wintbg"))->centrePivot();
    _awardList->setItemRenderer<AwardListItemRenderer>();
    _awardList->setSize(410, 200);
    listen(*addAt<YellowButton>(CONFIRM_PLACE, GUtil::text("confirm")), Button::TRIGGERED,
           [this] { confirmHandler(); });
}

void WinPanel::showResult(const FightGains& gains) {
    const FightDataCenter& fight = FightDataCenter::ins();
    const int star = fight.fightData["star"].toInt();
    const auto& raised = gains.raisedUser;

    showVerdict("win", star);
    _stars->setStar(star);
    // Repute that is absent, zero or negative is passed on as none.
    _earnings->show(gains.money, gains.exp, gains.repute.value_or(0) > 0 ? gains.repute : std::nullopt);
    showAwards(gains.awards, raised != nullptr);
    _levelUp->visible = raised != nullptr;
    if (!raised) return;
    EventBus::ins().dispatch(GameEvent::LEVEL_UP, raised->level);
    // A replay shows the same result again: the box keeps its lines, and the home hears of the new awards once.
    if (std::exchange(_levelUpOf, raised) == raised) return;
    _levelUp->showInfo(*raised, fight.userBeforeGains ? &*fight.userBeforeGains : nullptr);
}

void WinPanel::showAwards(RefList<AwardItem> awards, bool sharesRoom) {
    // Without awards the village's crest fills their place.
    _glow->setTexture(uiTexture(awards.empty() ? "bgFlower" : "shine"));
    _glow->centrePivot();
    // With a level-up box below, the glow is halved and sits at 360 with the list at 290; alone it
    // sits at 490 with the list at 420.
    _glow->setScale(sharesRoom ? 0.9 : 1.8);
    _glow->y = sharesRoom ? 360 : 490;
    _awardList->y = _glow->y - 70;
    // Moved last, after its emptiness has chosen the picture.
    _awardList->setData(std::move(awards));
}

void WinPanel::confirmHandler() {
    leave();
    triggerFightGuide(GuideEvent::WIN_PANEL_CLOSED);
    if (GlobalVars::ins().isPvP) EventBus::ins().dispatch(GameEvent::SHOW_RANK_UP);
}

} // namespace kordane
