/*
 * Lets the player swap heroes in the line-up and sends the result to the server. A tap on a slot
 * goes through askForHero, which remembers the slot and opens the chooser; the chosen hero comes
 * back over the event bus to place, which hands over the equipment and marks the line-up as
 * changed. The heroes are edited in place before the server agrees, so _wornWhenSaved keeps what
 * they wore until save learns the outcome.
 */
#include "module/hero/views/lineup/FightHeroEmbattleFrame.h"

#include <utility>

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/Buttons.h"
#include "component/base/Navigation.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/Command.h"
#include "foundation/utils/GUtil.h"
#include "foundation/vos/model/UserEquip.h"
#include "module/hero/controller/SaveEmbattleCmds.h"
#include "module/hero/views/lineup/PositionLegend.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace kordane {

FightHeroEmbattleFrame::FightHeroEmbattleFrame() : _frame(addAt<EmbattleFrame>({22, 197})) {
    addAt<TextField>({40, 82}, 400, 44, GUtil::text("embattleDesc"), descStyle(30));
    addAt<Image>({74, 386}, uiTexture("line1"));
    addButtons();

    listen(*_frame, GameEvent::SHOW_CHOOSE_HERO_LIST, [this](int position) { askForHero(position); });
    listen(EventBus::ins(), GameEvent::EMBATTLE_HERO_SELECTED, [this](const Ref<UserHero>& hero) { place(hero); });
    listen(*this, REMOVED_FROM_STAGE, [this] {
        hideHelp();
        // A chooser left open would place its hero in an editor that has already sent its line-up.
        _targetSlot = nullptr;
        // The chooser is kept for reuse once made, so its existence does not mean that it is open;
        // being on the stage does.
        if (_chooser && _chooser->stage()) _chooser->closeSelf();
        if (GlobalVars::ins().embattleChanged) save(false, true);
    });

    if (GameModel::ins().guideStep() == 0) return;
    _firstSwap = listen(EventBus::ins(), GuideEvent::EMBATTLE_SWITCHED, [this] {
        // Cancelling first makes this a one-time listener: later swaps no longer save by
        // themselves here.
        _firstSwap.cancel();
        if (inLesson(GuideLesson::LineUp)) save(true, false);
    });
}

void FightHeroEmbattleFrame::addButtons() {
    const auto onPress = [this](Button& button, auto action) {
        listen(button, Button::TRIGGERED, [action] {
            action();
            SoundManager::playSound("click");
        });
    };

    const auto showCard = addAt<BlueButton>({450, 78}, GUtil::text("showCard"));
    showCard->setSize(160, 52);
    onPress(*showCard, [] { changeScreen(ScreenConst::SCREEN_HERO_TEAM); });
    onPress(*addAt<GreenButton>({251, 668}, GUtil::text("confirm")), [this] { save(true, false); });
    onPress(*addAt<TextureBtn>({540, 669}, "help"), [this] { showHelp(); });
}

void FightHeroEmbattleFrame::showHelp() {
    Stage& whole = Stage::game();
    // The help layer is a child of the stage, not of this editor, so leaving the editor does not
    // take it away; the handler for leaving has to call hideHelp.
    _help = whole.add();
    _help->add<Quad>(whole.size().width, whole.size().height)->alpha = 0.3;
    _help->add<PositionLegend>();
    listen(*_help, TAP, [this] { hideHelp(); });
}

void FightHeroEmbattleFrame::hideHelp() {
    // Clearing the member before the removal lets this run again, or with no help open, without
    // effect.
    if (const auto help = std::exchange(_help, nullptr)) help->removeFromParent();
}

void FightHeroEmbattleFrame::askForHero(int position) {
    if (!_chooser) _chooser = make<ChooseEmbattleHeroPanel>();
    _chooser->show();
    _targetSlot = &_frame->getPosItem(position);

    const int step = GameModel::ins().guideStep();
    if (step > 0) EventBus::ins().dispatch(GuideEvent::SHOW_CHOOSE_HERO, step);
}

void FightHeroEmbattleFrame::place(const Ref<UserHero>& hero) {
    if (!_targetSlot) return;

    RefList<UserEquip> handedOn;
    // try_emplace keeps an entry that is already there. If B replaces A and C then replaces B
    // before a save, B's entry still holds what B wore at first, not the pieces it took over from
    // A.
    _wornWhenSaved.try_emplace(hero, hero->userEquips);
    if (const Ref<UserHero>& old = _targetSlot->getTargetHero()) {
        _wornWhenSaved.try_emplace(old, old->userEquips);
        // The pieces are taken after the snapshot above and given on below, so they stay with the
        // slot. The old hero's marks are cleared before the new one's are set, which also keeps
        // the result right when the same hero is chosen again.
        handedOn = std::exchange(old->userEquips, {});
        old->isUsed = 0;
        old->position = 0;
    }
    for (const auto& equip : handedOn) _movedEquipTypes.insert(equip->equipType);

    hero->userEquips = std::move(handedOn);
    // The marks carry the place too: when the line-up is shown anew, each marked hero goes back to its slot.
    hero->isUsed = 1;
    hero->position = _targetSlot->pos;
    _targetSlot->setTargetHero(hero);
    GlobalVars::ins().embattleChanged = true;
    if (GameModel::ins().guideStep() > 1) save(true, false);
}

void FightHeroEmbattleFrame::save(bool showInfo, bool leaving) {
    const auto settled = [this, leaving](bool saved) {
        if (saved) return _wornWhenSaved.clear();
        // The map is emptied as it is read, so a later failure cannot put back these same outdated
        // pieces.
        if (!leaving) return; // the editor still shows the line-up that it will send again
        // The heroes are back where the server holds them, and so are their pieces.
        for (const auto& [hero, worn] : std::exchange(_wornWhenSaved, {})) hero->userEquips = worn;
    };
    sendSettled<SaveEmbattleCmd>(owned(settled), *_frame, showInfo, _movedEquipTypes, leaving);
}

} // namespace kordane
