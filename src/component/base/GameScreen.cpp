/*
 * Gives a screen its background and its two ways back, the button and the device key. Building is
 * split: the constructor makes the frame, and the first completed transition calls the subclass
 * for the rest.
 */
#include "component/base/GameScreen.h"

#include "component/assets/SoundManager.h"
#include "component/base/Navigation.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/model/GameModel.h"
#include "platform/controls/ScreenNavigator.h"

namespace kordane {

GameScreen::GameScreen(Background background) {
    if (background == Background::Parchment) initBg();
    _backBtn = addAt<TextureBtn>({575, 2}, "backBtnUp");

    listen(*_backBtn, Button::TRIGGERED, [this] { closeHandler(); });
    // A subclass adds its content after this constructor has run, which would cover the button; it
    // is raised here and again after the late content below.
    listen(*this, ADDED_TO_STAGE, [this] { _backBtn->bringToFront(); });
    _firstTransition = listen(*this, ScreenNavigator::TRANSITION_COMPLETE, [this] {
        // Cancelled before the hook is called, so that later transitions of a kept screen do not
        // build its content twice.
        _firstTransition.cancel();
        transitionCompleteHandler();
        _backBtn->bringToFront();
    });
}

void GameScreen::closeHandler() {
    changeScreen(ScreenConst::BACK);
    SoundManager::playSound("click");
}

void GameScreen::initBg() {
    const auto background = addAt({8, 62});
    background->add<Scale9Image>(uiTexture("screenBg"), 623, 772);
    background->addAt<Image>({68, 180}, uiTexture("bgFlower"))->setScale(2);
    background->flatten();
}

void GameScreen::backKeyHandler() {
    // The key does nothing while a guide step is above 0 or during a fight. This test does not
    // cover the back button, which goes through `closeHandler`.
    if (GameModel::ins().guideStep() > 0 || ScreenConst::ins().currentScreen == ScreenConst::SCREEN_FIGHT) return;
    changeScreen(ScreenConst::BACK);
    backHandler();
}

} // namespace kordane
