#pragma once

#include "component/base/BaseScreen.h"
#include "component/base/Buttons.h"

namespace kordane {

/// The base of the full screens: the parchment and the back button. A screen lies at y 40 of the stage; its parchment
/// spans (8, 62) to (631, 834), and the control bar's buttons begin at its y 800.
class GameScreen : public BaseScreen {
public:
    enum class Background { Parchment, None };

    explicit GameScreen(Background background = Background::Parchment);

protected:
    /// The back button: one screen back.
    virtual void closeHandler();
    /// Runs once, when the screen has first slid into place; the time to build what is heavy.
    virtual void transitionCompleteHandler() {}
    /// Runs after the back key has led away.
    virtual void backHandler() {}

    Ref<TextureBtn> _backBtn;

private:
    void initBg();
    void backKeyHandler() override;

    Handle _firstTransition;
};

} // namespace kordane
