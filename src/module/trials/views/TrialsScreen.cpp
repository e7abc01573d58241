/*
 * Joins a row of tabs to a navigator of pages by position: the tab at index 0 belongs to the page
 * named "0", and so on. Reaching the stage without tabs sends for the kinds; showKinds then notes
 * their opening levels, fills the tabs and selects one. The list's CHANGE runs showSelectedFrame,
 * which turns the selected index into a page name.
 */
#include "module/trials/views/TrialsScreen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "component/assets/SoundManager.h"
#include "component/badge/BalanceBadges.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GlobalVars.h"
#include "module/trials/controller/TrialsCmds.h"
#include "module/trials/views/LiuDaoFram.h"
#include "module/trials/views/TrialFrame.h"
#include "module/trials/views/TrialsListItemRenderer.h"
#include "module/trials/views/copy/HeroCopyFrame.h"
#include "module/trials/views/elite/EliteTrailsFrame.h"
#include "module/trials/views/limit/LimitBattleFrame.h"
#include "module/trials/views/mist/MistShopFrame.h"
#include "platform/controls/ListView.h"
#include "platform/display/Juggler.h"

namespace kordane {

namespace {

// Must match the number of pages registered in the constructor, since showKinds cuts the tabs to
// it and a tab beyond it would name no page.
constexpr size_t TRIAL_FRAME_COUNT = 5;
constexpr int ELITE_TAB = 1;

void noteOpenLevel(const Pve& kind) {
    using Opening = std::pair<int, int PveTypeConst::*>;
    // Pairs a type with the member that holds its opening level, so the loop can write through the
    // member pointer. A kind of another type changes nothing.
    constexpr std::array<Opening, 4> OPENINGS{{{PveTypeConst::PVE_TYPE_TIME, &PveTypeConst::limitOpenLevel},
                                               {PveTypeConst::PVE_TYPE_COPY_CONTRACT, &PveTypeConst::contractOpenLevel},
                                               {PveTypeConst::PVE_TYPE_COPY_HERO, &PveTypeConst::heroCopyOpenLevel},
                                               {PveTypeConst::PVE_TYPE_SIX, &PveTypeConst::sixOpenLevel}}};
    for (const auto& [type, level] : OPENINGS) {
        if (kind.type == type) PveTypeConst::ins().*level = kind.useLevel;
    }
}

} // namespace

TrialsScreen::TrialsScreen()
    : _tabs(addAt<List<Ref<Pve>>>({25, 76}, Layout{.flow = Flow::Horizontal})),
      _navigator(addAt<ScreenNavigator>({22, 224})) {
    _tabs->setItemRenderer<TrialsListItemRenderer>();
    _tabs->setSize(590, 144);

    _navigator->clipRect = Rect{0, 0, TrialFrame::SIZE.width, TrialFrame::SIZE.height};
    _navigator->addKeptScreen("0", [] { return make<MistShopFrame>(); });
    _navigator->addKeptScreen("1", [] { return make<EliteTrailsFrame>(); });
    _navigator->addKeptScreen("2", [] { return make<LimitBattleFrame>(); });
    _navigator->addScreen("3", [] { return make<HeroCopyFrame>(); });
    _navigator->addScreen("4", [] { return make<LiuDaoFram>(); });

    listen(*_tabs, ListView::CHANGE, [this] { showSelectedFrame(); });
    listen(EventBus::ins(), GameEvent::SHOW_ELITE_FRAME,
           [this] { delayCall(*this, 0.1s, [this] { _tabs->setSelectedIndex(ELITE_TAB); }); });
    // The screen is kept, so a list that has not come is asked for again on the next visit.
    listen(*this, ADDED_TO_STAGE, [this] {
        if (_tabs->data().empty())
            send<GetTrialsListCmd>(owned([this](RefList<Pve> kinds) { showKinds(std::move(kinds)); }));
    });
}

void TrialsScreen::transitionCompleteHandler() {
    addAt<BalanceBadges>({2, 4});
}

void TrialsScreen::showKinds(RefList<Pve> kinds) {
    // This comes before the cut, so that kinds without a tab still set their level, and before the
    // selection, because HeroCopyFrame reads its level while it is being built.
    for (const auto& kind : kinds) noteOpenLevel(*kind);
    // The minimum lets the list shrink but not grow: 7 kinds become 5, while 3 stay 3 instead of
    // being padded with null entries.
    kinds.resize(std::min(kinds.size(), TRIAL_FRAME_COUNT));
    _tabs->setData(std::move(kinds));
    _tabs->setSelectedIndex(std::max(0, GlobalVars::ins().trailIndex));
}

void TrialsScreen::showSelectedFrame() {
    const int index = _tabs->selectedIndex();
    // A negative index means that no tab is selected, so the current page stays.
    if (index < 0) return;
    // The exchange stores the new index and returns the old one, so the flag tells a move to a
    // lower tab: from 3 to 1 it is true, from 1 to 3 false.
    _navigator->showScreen(std::to_string(index), index < std::exchange(_shownIndex, index));
    SoundManager::playSound("click");
}

} // namespace kordane
