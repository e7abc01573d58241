/*
 * Puts one reusable veil with a spinner on the stage and takes it off again. The spinner plays
 * only between the two calls.
 */
#include "component/base/LoadingOverlay.h"

#include "component/assets/AssetUtil.h"
#include "platform/display/Stage.h"

namespace kordane {

void LoadingOverlay::showDataLoading(double maskAlpha) {
    if (!_view) build();
    _veil->alpha = maskAlpha;
    _spinner->play();
    Stage::game().addChild(_view);
}

void LoadingOverlay::hideDataLoading() {
    // Hiding before the first showing is allowed and does nothing.
    if (!_view) return;
    _view->removeFromParent();
    _spinner->stop();
}

// The veil takes the stage's size as it is at the first showing.
void LoadingOverlay::build() {
    const Size stage = Stage::game().size();
    _view = make<Node>();
    _veil = _view->add<Quad>(stage.width, stage.height);
    _view->addAt<Image>({280, 440}, uiTexture("loadingBack"), 80, 80);
    _spinner = _view->addAt<MovieClip>({296, 456}, AssetUtil::ins().uiAsset.getTextures("dloading"), 30);
    _spinner->setSize(48, 48);
}

} // namespace kordane
