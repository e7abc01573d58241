/*
 * Pages through elite chapters, draws the gates of the current one, and leads from them to a
 * fight, a sweep or a paid reset. Paging clears _resetMoney and asks the server; takeGates then
 * stores gates and price together and drawGates rebuilds the tiles and buttons from them. Every
 * answer is checked against the chapter at _index before it is used, since the player may have
 * paged on while it was under way. The grid keeps showing the previous chapter's gates until then,
 * so an empty _resetMoney is what bars sweeps and resets.
 */
#include "module/trials/views/elite/EliteTrailsFrame.h"

#include <algorithm>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/Buttons.h"
#include "component/dialog/CostInfoContent.h"
#include "component/dialog/Dialog.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/utils/AccountUtil.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/GUtil.h"
#include "foundation/utils/ObjectUtils.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/shadowroad/model/GateRules.h"
#include "module/shadowroad/views/EnergyOffer.h"
#include "module/shadowroad/views/FightRoad.h"
#include "module/trials/controller/TrialsCmds.h"
#include "module/trials/model/EliteRules.h"
#include "module/trials/model/ShownEliteChapter.h"
#include "platform/display/Image.h"

namespace kordane {

// Kind picks the button's look, while callers get the common Button type. The action is moved into
// the listener, which lives on after this call returns.
template <class Kind>
Ref<Button> EliteTrailsFrame::addButton(Point place, std::string_view labelKey, std::function<void()> action) {
    Ref<Button> button = addAt<Kind>(place, GUtil::text(labelKey));
    listen(*button, Button::TRIGGERED, [action = std::move(action)] {
        action();
        SoundManager::playSound("click");
    });
    return button;
}

EliteTrailsFrame::EliteTrailsFrame() {
    addButton<BlueButton>({4, 0}, "prev", [this] {
        if (_index > 0) showChapter(_index - 1);
    });
    // Needs no check of its own, as showChapter ignores an index past the end: with 5 chapters,
    // going on from index 4 asks for 5 and nothing changes.
    addButton<BlueButton>({454, 0}, "next", [this] { showChapter(_index + 1); });
    addAt<Scale9Image>({158, 5}, uiTexture("tipsBg"), 280, 52);
    _titleT = addAt<TextField>({168, 5}, 260, 52, "当前副本", titleStyle(36));

    addAt<Scale9Image>({0, 66}, uiTexture("propDetailBg"), SIZE.width, 96);
    _dropsT = addAt<TextField>({14, 74}, SIZE.width - 28, 80, "", accentedStyle(26));
    _grid = addAt<ScrollContainer>({3, 168}, Layout{.flow = Flow::Tiled, .gap = 10, .rowGap = 6});
    _grid->setSize(SIZE.width - 3, 336);

    _resetBtn = addButton<YellowButton>({130, 508}, "reset", [this] { confirmReset(); });
    _swapBtn = addButton<GreenButton>({328, 508}, "swap", [this] { checkSweep(); });
    _resetBtn->setEnabled(false);
    _swapBtn->setEnabled(false);

    // Tiles bubble SELECT, so this one listener on the grid also serves the tiles that drawGates
    // makes later.
    listen(*_grid, ElitePveItem::SELECT, [this](const Ref<ElitePveItem>& tile) { selectTile(tile); });
    listen(EventBus::ins(), GameEvent::SHOW_FIGHT, [this] { afterFight(); });
    listen(EventBus::ins(), CHAPTER_GATES_CAME, [this](const ChapterGatesCame& came) {
        // Merging is allowed only into this chapter's own gates. While _resetMoney is empty,
        // _gates may still belong to the chapter before, even if the id matches.
        if (!_resetMoney || came.pveId != _chapters[_index]->id) return;
        _gates = mergedGates(_gates, came.gates.userPveGates);
        _resetMoney = came.gates.resetMoney;
        drawGates();
    });
    // The frame is kept, so what has not come is asked for again on the next showing.
    listen(*this, ADDED_TO_STAGE, [this] {
        if (_chapters.empty()) return askChapters();
        if (!_resetMoney) showChapter(_index);
    });
}

void EliteTrailsFrame::askChapters() {
    send<GetPvesListCmd>(PveTypeConst::PVE_TYPE_ELITE, owned([this](RefList<Pve> chapters) {
                             _chapters = std::move(chapters);
                             // An empty list makes showChapter return at once, and _chapters stays
                             // empty, so the next showing asks again.
                             showChapter(0);
                         }));
}

void EliteTrailsFrame::showChapter(size_t index) {
    if (index >= _chapters.size()) return;
    _index = index;
    // Until its gates have come, the chapter can be neither swept nor reset.
    _resetMoney.reset();
    _swapBtn->setEnabled(false);
    _resetBtn->setEnabled(false);
    _titleT->setText(_chapters[index]->name);
    ShownEliteChapter::ins().pveId = _chapters[index]->id;
    const auto arrived = [this](Number pveId, const ChapterGates& answer) {
        // When the player pages quickly from chapter 1 to 2, the answer for 1 arrives with _index
        // already on 2 and is dropped.
        if (pveId != _chapters[_index]->id) return;
        takeGates(answer);
        // Only paging goes back to the top; the reset path calls takeGates without this.
        _grid->scrollTo(0);
    };
    send<GetUserPveGatesListCmd>(_chapters[index]->id, owned(arrived), false);
}

void EliteTrailsFrame::takeGates(const ChapterGates& answer) {
    _gates = answer.userPveGates;
    // Must be set before drawGates, which leaves both buttons at their default options while the
    // price is empty.
    _resetMoney = answer.resetMoney;
    drawGates();
}

void EliteTrailsFrame::drawGates() {
    _grid->content().removeChildren();
    for (const auto& gate : _gates) _grid->content().add<ElitePveItem>()->renderData(gate);
    _dropsT->setMarkup(dropsMarkup(_gates));
    // Gates of the chapter before, shown while the next one's have not come, are not the shown chapter's to act on.
    const EliteOptions options = _resetMoney ? eliteOptionsOf(_gates) : EliteOptions{};
    _swapBtn->setEnabled(options.swapble);
    _resetBtn->setEnabled(options.resettable);
}

// Runs on SHOW_FIGHT. If the gate the fight has opened is among those held, it is marked open
// before the tiles are drawn.
void EliteTrailsFrame::afterFight() {
    if (_gates.empty()) return;
    amf::Value& record = FightDataCenter::ins().fightData;
    if (const auto opened = ArrayUtil::findBy(_gates, &UserPveGate::pveGateId, record["nextOpenGateId"].toNumber())) {
        opened->isOpen = 1;
        // Cleared once used, so that a later event does not open the gate again. An id that
        // matches no held gate is left in the record.
        record.set("nextOpenGateId", 0);
    }
    drawGates();
    // Overrides the choice drawGates has just made: the reset is offered whenever the gates are
    // this chapter's. confirmReset still asks the server and shows no price if no gate was fought
    // today.
    _resetBtn->setEnabled(_resetMoney.has_value());
}

void EliteTrailsFrame::selectTile(const Ref<ElitePveItem>& tile) {
    // A gate already fought today cannot be entered again, so its tap leads to the reset instead.
    if (tile->gate()->todayCount > 0) return confirmReset();
    // Stored before the energy check, because both callbacks below read the tile from the field.
    _targetTile = tile;
    EnergyOffer::requireEnergy(*this, tile->gate()->pveGate->needEnergy, owned([this] {
        const Ref<UserPveGate> gate = _targetTile->gate();
        FightRoad::toGate(*this, gate, {.energy = gate->pveGate->needEnergy, .countedGate = gate},
                          owned([this] { fightStarted(); }));
    }));
}

// Handed to FightRoad as its callback. Leaves the tile and the screen to return to in the shared
// FightDataCenter.
void EliteTrailsFrame::fightStarted() {
    FightDataCenter& fight = FightDataCenter::ins();
    fight.screenBeforFight = ScreenConst::SCREEN_TRIALS;
    fight.currentElitePveItem = _targetTile;
}

void EliteTrailsFrame::checkSweep() {
    if (!_resetMoney) return;
    const int needEnergy = _gates.front()->pveGate->needEnergy;
    // Stops only if energy is short and the purse fails the check for a pill too. With enough
    // energy the purse is not looked at.
    if (!EnergyOffer::hasEnergy(needEnergy) && !AccountUtil::ins().checkGameMoney(EnergyOffer::pillPrice())) return;
    EnergyOffer::requireEnergy(*this, needEnergy, owned([this] { confirmSweep(); }));
}

void EliteTrailsFrame::confirmSweep() {
    // The chapter is captured as the dialog is built, so the command and its answer keep to the
    // chapter the player was asked about, whatever _index becomes.
    const auto sweep = [this, chapter = _chapters[_index]] {
        send<SwapPvesCmd>(*chapter,
                          owned([this, chapter](const amf::Value& answer) { applySweep(chapter->id, answer); }));
    };
    const auto body = TextfieldFactory::createDescT(sweepTargetsText(_gates), 550, 120, 24);
    body->y = 36;
    Dialog::showDialog(DialogButtons::ConfirmAndCancel, body, {owned(sweep)});
}

void EliteTrailsFrame::applySweep(Number pveId, const amf::Value& answer) {
    // No overlay covers a sweep, so the player may have paged on.
    if (!_resetMoney || pveId != _chapters[_index]->id) return;
    const auto swept = ChapterGates::of(answer);
    _resetMoney = swept.resetMoney;
    // Updates the held gates one by one, matched by id, so that gates the answer does not name
    // stay in the list as they were.
    for (const auto& gate : swept.userPveGates) {
        ObjectUtils::copyObj(gate, ArrayUtil::findBy(_gates, &UserPveGate::id, gate->id));
    }
    drawGates();
}

void EliteTrailsFrame::confirmReset() {
    if (!_resetMoney) return;
    // The day's resets, on which the price doubles, and its fights start afresh at the server's midnight, which the
    // client hears of only when it asks. So a reset is priced as the server counts now.
    const Ref<Pve> chapter = _chapters[_index];
    const auto priced = [this, chapter](Number pveId, const ChapterGates& answer) {
        // The first test matters when the player pages away and back before the answer: the
        // chapter matches again, but its gates are still awaited, so no price is shown.
        if (!_resetMoney || chapter != _chapters[_index] || pveId != chapter->id) return;
        takeGates(answer);
        // What the server resets: after its midnight there may be nothing left to.
        if (std::ranges::any_of(_gates, [](const auto& gate) { return gate->todayCount > 0; }))
            priceReset(answer.resetMoney);
    };
    send<GetUserPveGatesListCmd>(chapter->id, owned(priced), false);
}

// The same price is shown, checked against the purse and sent with the command, so the player
// agrees to the exact sum asked for. The purse is checked only after the player confirms.
void EliteTrailsFrame::priceReset(int price) {
    const Ref<Pve> chapter = _chapters[_index];
    const auto done = [this, chapter](const ChapterGates& answer) {
        // If the player has paged on, the answer is dropped; showChapter asks for the gates anew
        // when the chapter is next opened.
        if (chapter == _chapters[_index]) takeGates(answer);
    };
    confirmCrystalCost(GUtil::text("confirmSwap"), price, owned([this, price, chapter, done] {
                           if (AccountUtil::ins().checkGameMoney(price))
                               send<ResetSwapCmd>(*chapter, price, owned(done));
                       }));
}

} // namespace kordane
