/*
 * Turns the calls of the playback into short tweens and timers on a scene that lies below the
 * banner, the round counter and the skip button. The veils are children of the scene, and the
 * flash and the shake run on it, so clearing the scene ends them together with the cards. The
 * banner and the controls lie outside it and are reset separately.
 */
#include "module/fight/views/FightView.h"

#include <fmt/format.h>

#include "component/assets/TextfieldFactory.h"
#include "component/base/ScreenConstants.h"
#include "component/dialog/InfoTips.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/model/GameModel.h"
#include "module/fight/model/FightDataCenter.h"
#include "platform/tween/Tween.h"

namespace kordane {

namespace {

constexpr double SHAKE_REACH = 12;
constexpr int SKIP_LEVEL = 5;

/// Covers the stage however the scene shakes.
Ref<Quad> makeSceneVeil(Color color, double alpha) {
    // The veil moves with the scene, so it is 24 taller than the design and starts 12 above it:
    // with the scene pushed down by 12, its top edge still meets the top of the stage.
    auto veil = make<Quad>(ScreenConstants::DESIGN_WIDTH, ScreenConstants::DESIGN_HEIGHT + 2 * SHAKE_REACH, color);
    veil->y = -SHAKE_REACH;
    veil->alpha = alpha;
    return veil;
}

} // namespace

FightView& FightView::ins() {
    struct Holder {
        Ref<FightView> view = make<FightView>();
    };
    // The view is held by a `Ref` inside the holder because FightScreen calls `shared_from_this`
    // on it, which needs a shared owner.
    return *Scope::get<Holder>().view;
}

FightView::FightView()
    : _fightscene(add<FightScene>()),
      _jutsuNameT(
          addAt<TextField>({320, 460}, 640, 100, "", TextStyle{.font = "JutsuFont", .size = 60, .color = 0xFFC259})),
      _fightRoundT(addAt<TextField>({410, 5}, 220, 40, "",
                                    TextStyle{.font = "TSYT", .color = 0xDCD286, .hAlign = HAlign::Right})),
      _skipBtn(addAt<TextureBtn>({500, 902}, "skipFightBtn")),
      _jutsuMask(makeSceneVeil(BLACK, 0.2)),
      _hitMask(makeSceneVeil(0xFF0000, 0.6)) {
    _jutsuNameT->centrePivot();
    _skipBtn->visible = false;
    listen(*_skipBtn, Button::TRIGGERED, [this] { skipHandler(); });
}

void FightView::fightCompleteHandler() {
    EventBus::ins().dispatch(GameEvent::SHOW_FIGHT_RESULT);
    resetControls();
}

void FightView::clearViews() {
    _fightscene->clearScene();
    _jutsuNameT->cancelAll();
    _jutsuNameT->setText("");
    resetControls();
}

void FightView::setRound(int round) {
    _fightRoundT->setText(fmt::format("回合:{}/20", round));
    // Tested in round 1 only; once shown, the button stays through the later rounds until
    // `resetControls` hides it.
    if (round == 1 && GameModel::ins().guideStep() < 1 && !FightDataCenter::ins().isFirstFight)
        _skipBtn->visible = true;
}

void FightView::showJutsuName(RoleCard& card, const std::string& jutsuName) {
    card.bringToFront();
    // Drops the timer of the name before. If that one was shown 0.5 s ago, its timer would blank
    // the new name after 0.4 s.
    _jutsuNameT->cancelAll();
    _jutsuNameT->setText(jutsuName);
    // The tween runs from 1.2 to the scale found here, and a cancelled one may have left it
    // somewhere in between.
    _jutsuNameT->setScale(1);
    tween(*_jutsuNameT, 0.25s).from(Prop::Scale, 1.2).ease(Ease::BackOut);
    delayCall(*_jutsuNameT, 0.9s, [this] { _jutsuNameT->setText(""); });
}

void FightView::showJutsuMask() {
    // Not added twice, since that could lift the veil over a card that `showJutsuName` has brought
    // to the front.
    if (!_jutsuMask->parent()) _fightscene->addChild(_jutsuMask);
}

void FightView::showHitMask() {
    _fightscene->addChild(_hitMask);
    delayCall(*_fightscene, 0.1s, [this] { _hitMask->removeFromParent(); });
}

void FightView::shake(Seconds last, Seconds delay, int repeat) {
    tween(*_fightscene, last).delay(delay).repeat(repeat).ease(Ease::ElasticOut).onUpdate([this](double progress) {
        _fightscene->y = SHAKE_REACH * (1 - progress);
    });
}

void FightView::resetControls() {
    _fightRoundT->setText("");
    _skipBtn->visible = false;
}

void FightView::skipHandler() {
    const auto& user = GameModel::ins().userBase();
    // A missing user record leads to the hint as well. The hint spells out the level, so it has to
    // change together with `SKIP_LEVEL`.
    if (user && user->level >= SKIP_LEVEL) return dispatch(SKIP);
    InfoTips::ins().showInfo("5级后可使用跳过战斗功能");
}

} // namespace kordane
