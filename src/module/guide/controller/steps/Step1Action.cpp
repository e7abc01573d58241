#include "module/guide/controller/steps/Step1Action.h"

#include <utility>

#include "component/base/DoubleTap.h"
#include "component/base/RootManager.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "module/guide/controller/GuideCmds.h"
#include "module/guide/views/ChooseHero.h"
#include "module/guide/views/CreationGround.h"
#include "module/guide/views/story/StoryMovie.h"
#include "platform/display/Juggler.h"

namespace kordane {

namespace {

/// A touch that began before the view came takes nothing of it, since the stage routes a touch to where it began.
void showPastDoubleTap(const Ref<Node>& view) {
    // The buttons of the creation go on at the same spot, so the second half of a double tap would make the next
    // choice unseen, and for good.
    holdOffDoubleTap(*view);
    RootManager::showOverGame(view);
}

} // namespace

void Step1Action::enterStep() {
    // The last run ended between the creation and the save.
    if (GameModel::ins().userBase()) return saveStep();

    // Made now, so that their pictures load while the story plays.
    _ground = make<CreationGround>();
    const auto movie = make<StoryMovie>();
    listen(*movie, GameEvent::ENTER_GAME, [this] { showPicker(); });
    replaceView(movie);
    RootManager::showClip(movie);
    movie->gotoAndPlay(2);
    send<GetRandNamesCmd>();
}

void Step1Action::removeComponent() {
    replaceView(nullptr);
    if (const auto ground = std::exchange(_ground, nullptr)) ground->removeFromParent();
}

void Step1Action::showPicker() {
    Stage::game().addChild(_ground);
    const auto picker = make<ChooseHero>();
    listen(*picker->confirmBtn, LoginButton::PRESSED, [this, &picked = *picker] {
        _chosen = picked.currentId;
        showNameForm();
    });
    replaceView(picker);
    showPastDoubleTap(picker);
}

void Step1Action::showNameForm() {
    _form = make<NameForm>(STARTERS.at(_chosen));
    listen(*_form, NameForm::NAMED, [this](const std::string& name) { createUser(name); });
    replaceView(_form);
    showPastDoubleTap(_form);
}

void Step1Action::createUser(const std::string& name) {
    _form->removeFromParent();
    GameModel& model = GameModel::ins();
    const Number heroId = _chosen < model.newGuideHeros.size() ? model.newGuideHeros[_chosen] : unset;
    model.firstHero = DicManager::ins().getHero(heroId);
    model.randNames.clear();

    const auto created = [this](const Ref<UserBase>& user) {
        removeComponent();
        EventBus::ins().dispatch(GuideEvent::NEW_USER_CREATED, user);
        saveStep();
    };
    send<CreatNewUserCmd>(name, heroId, owned(created), owned([this](const std::string& reason) {
                              _form->showRefusal(reason);
                              showPastDoubleTap(_form);
                          }));
}

void Step1Action::replaceView(Ref<Node> view) {
    if (const auto old = std::exchange(_view, std::move(view))) old->removeFromParent();
}

} // namespace kordane
