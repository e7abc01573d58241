#pragma once

#include "component/base/Buttons.h"
#include "module/fight/views/FightScene.h"
#include "platform/display/Quad.h"

namespace kordane {

/// The layer of the battle screen that the playback talks to: the scene with its dimming, flash and shake, the jutsu
/// banner, the round counter and the skip button.
class FightView : public Node {
public:
    /// The player may skip the fight and has asked to.
    static constexpr EventType<> SKIP{"skip"};

    static FightView& ins();

    FightView();

    void startFight() { _fightscene->initFight(); }
    void fightCompleteHandler();
    void clearViews();

    void setRound(int round);
    /// Lifts the card above the dimming and shows the name for a moment.
    void showJutsuName(RoleCard& card, const std::string& jutsuName);
    void showJutsuMask();
    void hideJutsuMask() { _jutsuMask->removeFromParent(); }
    void showHitMask();
    /// Only the scene shakes, 1 + `repeat` times.
    void shake(Seconds last = 0.35s, Seconds delay = 0.33s, int repeat = 0);

private:
    void resetControls();
    void skipHandler();

    Ref<FightScene> _fightscene;
    Ref<TextField> _jutsuNameT;
    Ref<TextField> _fightRoundT;
    Ref<TextureBtn> _skipBtn;
    Ref<Quad> _jutsuMask;
    Ref<Quad> _hitMask;
};

} // namespace kordane
