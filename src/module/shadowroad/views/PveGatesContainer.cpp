/*
 * Lists the gates of the chosen chapter and redraws them as answers and game events come in.
 * showPveGates records the chapter and draws its kept gates or asks for them; all drawing goes
 * through drawGates, which drops gates of a chapter no longer chosen. Rows, detail box, shine and
 * icon are reused between draws. The steps of the box lesson belong to _lesson, so they can be
 * cancelled together.
 */
#include "module/shadowroad/views/PveGatesContainer.h"

#include <utility>

#include "component/assets/AssetUtil.h"
#include "component/hint/GuideMaskManager.h"
#include "component/hint/Hints.h"
#include "component/hint/NPCManager.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/GUtil.h"
#include "module/shadowroad/controller/FightPveGateCmd.h"
#include "module/shadowroad/controller/PveCmds.h"
#include "module/shadowroad/model/GateRules.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace kordane {

namespace {

constexpr Seconds GATE_SCROLL_DELAY = 0.1s;
constexpr Seconds GATE_SCROLL_TIME = 0.5s;
constexpr double GATE_GAP = 8;

} // namespace

PveGatesContainer::PveGatesContainer()
    : VContainer(600, 640, GATE_GAP),
      _banner(content().add<BossBanner>()),
      _shine(make<MovieClip>(AssetUtil::ins().uiAsset.getTextures("shineFrame"), 24)),
      _newIcon(make<Image>(uiTexture("newItemIcon"))) {
    _box->openCallBack = owned([this] { endBoxLesson(); });
    // A tap on the selected row passes null, which closes it.
    listen(*this, PveInfoItem::TOGGLE, [this](PveInfoItem* row) { select(row->isSelected() ? nullptr : row); });

    EventBus& bus = EventBus::ins();
    listen(bus, GameEvent::RERENDER_CURRENT_PVE, [this] { drawGates(_drawnPveId, _drawnGates); });
    listen(bus, GameEvent::PVE_GATE_WIN, [this](const Ref<UserPveGate>& won) { openGateAfter(won); });
    listen(bus, GameEvent::GUIDE_TO_OPEN_BOX, [this] { startBoxLesson(); });
    listen(bus, CHAPTER_GATES_CAME, [this](const ChapterGatesCame& came) {
        // Refreshes only the chapter already drawn; a first answer comes through the request's own
        // callback.
        if (_drawnPveId == came.pveId) drawGates(came.pveId, came.gates.userPveGates);
    });
}

void PveGatesContainer::showPveGates(const Ref<Pve>& chapter) {
    _targetPve = chapter;
    // A scroll still pending for the previous chapter would pull the list away from the top.
    _delayedScroll.cancel();
    glideTo(0, GATE_SCROLL_TIME);

    const auto& kept = GameModel::ins().pveGates;
    if (const auto gates = kept.find(toInt<int64_t>(chapter->id)); gates != kept.end()) {
        return drawGates(chapter->id, gates->second);
    }
    send<GetUserPveGatesListCmd>(chapter->id, owned([this](Number pveId, const ChapterGates& answer) {
                                     drawGates(pveId, answer.userPveGates);
                                 }));
}

void PveGatesContainer::reloadGates(Callback<> then) {
    if (!_targetPve) return;
    send<GetUserPveGatesListCmd>(_targetPve->id, owned([this, then](Number pveId, const ChapterGates& answer) {
                                     // Drawn before `then` runs, because priceFight reads the gate
                                     // from its row, and this puts the new gates into the rows.
                                     drawGates(pveId, answer.userPveGates);
                                     then();
                                 }));
}

void PveGatesContainer::drawGates(Number pveId, const RefList<UserPveGate>& gates) {
    if (!_targetPve || _targetPve->id != pveId) return;
    _drawnPveId = pveId;
    _drawnGates = gates;
    openGatesBehindBeatenBosses(gates);
    const ChapterProgress progress = progressOf(gates);

    _delayedScroll.cancel();
    // Takes the detail box off its row and brings the rows back to strip height before they are
    // reused.
    select(nullptr);
    _shine->stop();
    // Shine and icon hang on a row that outlives this draw, so emptying the content would not
    // detach them.
    _shine->removeFromParent();
    _newIcon->removeFromParent();
    content().removeChildren();

    content().addChild(_banner)->showChapter(*_targetPve);
    // Rows are made on demand and kept: after a chapter showing 8 gates, one showing 5 reuses the
    // first 5 and leaves 3 without a parent.
    for (size_t i = 0; i < progress.shownCount; ++i) {
        if (i == _rows.size()) _rows.push_back(make<PveInfoItem>(_detail));
        content().addChild(_rows[i])->showPveInfo(gates[i]);
    }
    if (progress.current) markCurrent(*_rows[*progress.current]);
    if (progress.hasBox) {
        const bool opened = ArrayUtil::contains(GameModel::ins().opendBoxPveId, pveId);
        content().addChild(_box)->refreshView(*_targetPve, boxStatusOf(gates, opened));
    }
}

void PveGatesContainer::markCurrent(PveInfoItem& row) {
    row.showSelectFrame(_shine, _newIcon);
    _shine->play();
    select(&row);
    if (GameModel::ins().guideStep() > 0) return;
    // The handle lets showPveGates and drawGates cancel this, since the row may by then stand for
    // another gate.
    _delayedScroll = delayCall(*this, GATE_SCROLL_DELAY, [this, &row] {
        glideDownTo(row);
        GlobalVars::ins().enableBack = true;
    });
}

void PveGatesContainer::glideDownTo(const PveInfoItem& current) {
    arrange();
    const double bottom = maxScrollPosition();
    // Finds the first child at or below the lowest scroll position, unless the current row comes
    // earlier. With bottom 550 and that child at 600, top is 592; the filler is 592 - 550 - 8 = 34
    // high, and the gap before it adds the other 8.
    double top = current.y - GATE_GAP;
    for (const auto& child : content().children()) {
        if (child->y >= bottom) top = std::min(top, child->y - GATE_GAP);
    }
    if (top > bottom) content().add<Box>(1, std::max(0.0, top - bottom - GATE_GAP));
    arrange();
    glideTo(top, GATE_SCROLL_TIME);
}

// Two passes, so that the row giving up the shared detail box is closed before another takes it.
// Null matches no row and leaves all closed.
void PveGatesContainer::select(const PveInfoItem* selected) {
    for (const auto& row : _rows) row->setSelected(false);
    for (const auto& row : _rows) {
        if (row.get() == selected) row->setSelected(true);
    }
}

void PveGatesContainer::openGateAfter(const Ref<UserPveGate>& won) {
    // Shown rows come first, so the first without a parent ends the search; those after it may
    // still hold another chapter's gates.
    for (size_t i = 1; i < _rows.size() && _rows[i]->parent(); ++i) {
        if (_rows[i - 1]->gate() != won) continue;
        _rows[i]->gate()->isOpen = 1;
        _rows[i]->updateView();
    }
}

void PveGatesContainer::startBoxLesson() {
    _inLesson = true;
    GlobalVars::ins().guideOpenBox = false;
    GlobalVars::ins().enableBack = false;
    // The hole opens when the box has come to rest, so that no row can be touched as it passes.
    GuideMaskManager::ins().showMask(GuideMaskManager::NO_HOLE);
    // Both delays hang on _lesson, so endBoxLesson also stops steps that have not run yet.
    delayCall(_lesson, GATE_SCROLL_DELAY, [this] {
        arrange();
        glideTo(maxScrollPosition(), GATE_SCROLL_TIME);
        delayCall(_lesson, GATE_SCROLL_TIME, [this] { explainBox(); });
    });
}

void PveGatesContainer::explainBox() {
    scrollTo(maxScrollPosition());
    // With no button to press, a tap anywhere ends the lesson; otherwise the box's openCallBack
    // does.
    if (_box->stage() && _box->button().isEnabled()) {
        pointAtButton(_box->button().stageBounds());
    } else {
        _lesson.listen(Stage::game(), TAP, [this] { endBoxLesson(); });
    }
    NPCManager::ins().showNPC({25, 270}, GUtil::text("tstarg"));
}

void PveGatesContainer::endBoxLesson() {
    // Clearing the flag here makes a repeated call, or a box opened outside a lesson, do nothing.
    if (!std::exchange(_inLesson, false)) return;
    _lesson.cancelAll();
    hideHints();
    GlobalVars::ins().enableBack = true;
    openNextChapter();
    EventBus::ins().dispatch(GameEvent::SHOW_NEW_PVE_OPEN);
}

} // namespace kordane
