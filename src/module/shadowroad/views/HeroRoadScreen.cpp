#include "module/shadowroad/views/HeroRoadScreen.h"

#include <algorithm>
#include <vector>

#include "component/assets/SoundManager.h"
#include "component/badge/BalanceBadges.h"
#include "component/base/Navigation.h"
#include "component/dialog/CostInfoContent.h"
#include "component/hint/Hints.h"
#include "component/hint/NPCManager.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/AccountUtil.h"
#include "foundation/utils/GUtil.h"
#include "module/shadowroad/controller/PveCmds.h"
#include "module/shadowroad/model/GateRules.h"
#include "module/shadowroad/views/EnergyOffer.h"
#include "module/shadowroad/views/FightRoad.h"
#include "module/shadowroad/views/NewPveOpenMask.h"
#include "module/userInfo/controller/UserCmds.h"
#include "platform/controls/ListView.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace kordane {

namespace {

/// The row is as wide as a whole number of tabs, so that it never comes to rest with one cut.
constexpr int TABS_IN_SIGHT = 4;
constexpr double CHAPTER_TAB_WIDTH = 138;
constexpr double CHAPTER_TAB_GAP = 2;

// On the stage.
constexpr Rect OFFER_CANCEL_BUTTON{378, 580, 138, 62};
constexpr Rect HOME_TASK_BUTTON{444, 481, 111, 111};

} // namespace

HeroRoadScreen::HeroRoadScreen()
    : _tabs(addAt<List<TabItem>>({14, 8}, Layout{.flow = Flow::Horizontal, .gap = CHAPTER_TAB_GAP})),
      _gates(addAt<PveGatesContainer>({26, 144})) {
    _tabs->setItemRenderer<TabListItemRenderer>(CHAPTER_TAB_WIDTH);
    _tabs->setSize(TABS_IN_SIGHT * (CHAPTER_TAB_WIDTH + CHAPTER_TAB_GAP) - CHAPTER_TAB_GAP, 58);
    listen(*_tabs, ListView::CHANGE, [this] { showSelectedChapter(); });
    listen(*_gates, PveInfoItem::OPEN, [this](PveInfoItem* row) { checkPrice(*row); });
    listen(EventBus::ins(), GameEvent::HEROROAD_DATA_CHANGED, [this] { showChapters(); });
    listen(EventBus::ins(), GameEvent::SHOW_NEW_PVE_OPEN, [this] { revealChapter(); });
    // The screen is kept, so a load that has failed is tried again on the next visit: the chapters, or the gates of
    // the chapter chosen.
    listen(*this, ADDED_TO_STAGE, [this] {
        if (_chapters.empty()) return send<GetPvesListCmd>(PveTypeConst::PVE_SHADOWROAD);
        _gates->showMissingGates();
    });
}

void HeroRoadScreen::closeHandler() {
    changeScreen(ScreenConst::SCREEN_HOME);
    SoundManager::playSound("click");
}

void HeroRoadScreen::transitionCompleteHandler() {
    addAt<BalanceBadges>({32, 82});
}

void HeroRoadScreen::showChapters() {
    _chapters = GameModel::ins().heroRoadList();
    const size_t openCount = std::min(toInt<size_t>(GameModel::ins().pveOpenCount), _chapters.size());
    // The next chapter to open shows too, disabled.
    _chapters.resize(std::min(openCount + 1, _chapters.size()));

    std::vector<TabItem> tabs;
    for (const auto& chapter : _chapters) {
        chapter->isEnabled = tabs.size() < openCount;
        tabs.push_back({chapter->name, chapter->isEnabled});
    }
    _tabs->setData(std::move(tabs));
    if (openCount == 0) return;
    _currentPve = _chapters[openCount - 1];
    _tabs->scrollTo(_tabs->maxScrollPosition());
    _tabs->setSelectedIndex(static_cast<int>(openCount) - 1);
}

void HeroRoadScreen::showSelectedChapter() {
    const int index = _tabs->selectedIndex();
    if (index < 0) return;
    // Its neighbours come into sight too, which tells that the row goes on.
    for (const int tab : {std::max(index - 1, 0), index + 1}) _tabs->scrollToIndex(tab);
    _gates->showPveGates(_chapters[static_cast<size_t>(index)]);
    SoundManager::playSound("click");
}

void HeroRoadScreen::revealChapter() {
    GlobalVars::ins().newPveOpen = false;
    if (!_currentPve) return;
    Stage::game().add<NewPveOpenMask>(*_currentPve);
    SoundManager::playSound("opennew");
}

void HeroRoadScreen::checkPrice(PveInfoItem& row) {
    if (!isPayFight(*row.gate())) return checkEnergy(row);
    // A count past the day's free fights may be of the day before: the server starts the counts afresh at its
    // midnight, which the client hears of only when it asks. So a fight is priced as the server holds its gate now.
    _gates->reloadGates(row.owned([this, &row] { priceFight(row); }));
}

void HeroRoadScreen::priceFight(PveInfoItem& row) {
    if (!isPayFight(*row.gate())) return checkEnergy(row);
    const int price = fightPrice(*row.gate());
    if (!AccountUtil::ins().checkGameMoney(price)) return;
    confirmCrystalCost(GUtil::text("pveCost"), price, row.owned([this, &row] { checkEnergy(row); }));
}

void HeroRoadScreen::checkEnergy(PveInfoItem& row) {
    const Callback<> goOn = row.owned(
        [&row] { FightRoad::toGate(row, row.gate(), row.fightCost(), row.owned([&row] { row.fightStarted(); })); });
    const int needEnergy = row.gate()->pveGate->needEnergy;
    if (GlobalVars::ins().isFirstEnergy != 0 && !EnergyOffer::hasEnergy(needEnergy))
        offerFreeEnergy(goOn);
    else
        EnergyOffer::requireEnergy(*this, needEnergy, goOn);
}

void HeroRoadScreen::offerFreeEnergy(const Callback<>& goOn) {
    GlobalVars::ins().isFirstEnergy = 0;
    EnergyOffer::offerPill(*this, goOn, {owned([this] { leadToTaskAwards(); }), "领取精力"});
    pointAtButton(OFFER_CANCEL_BUTTON);
    NPCManager::ins().showNPC({25, 680}, GUtil::text("enawdg1"));
}

void HeroRoadScreen::leadToTaskAwards() {
    NPCManager::ins().hideNPC();
    pointAtButton(HOME_TASK_BUTTON);
    changeScreen(ScreenConst::SCREEN_HOME);
    delayCall(*this, 1.8s, hideHints);
    send<SaveIsFirstEnergyCmd>();
}

} // namespace kordane
