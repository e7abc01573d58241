/*
 * Swaps the node on display for one made by the factory registered under an id. The trail of
 * visited ids gives the default direction, and a tween moves the old and the new node together.
 * Slid or immediate, a change ends in finishSlide, which removes the old node and signals on the
 * new one.
 */
#include "platform/controls/ScreenNavigator.h"

#include <algorithm>
#include <utility>

#include "platform/tween/Tween.h"

namespace kordane {

void ScreenNavigator::addScreen(const std::string& id, Factory factory) {
    _factories[id] = std::move(factory);
}

void ScreenNavigator::addKeptScreen(const std::string& id, Factory factory) {
    addScreen(id, [factory = std::move(factory), kept = Ref<Node>()]() mutable {
        // The Ref lives in the closure, so a kept screen stays alive until onDispose clears the
        // factories.
        if (!kept) kept = factory();
        return kept;
    });
}

void ScreenNavigator::showScreen(const std::string& id) {
    showScreen(id, std::ranges::find(_trail, id) != _trail.end());
}

void ScreenNavigator::showScreen(const std::string& id, bool fromLeft) {
    const auto factory = _factories.find(id);
    if (id == _activeId || factory == _factories.end()) return;
    if (isSliding()) {
        // The screen that comes to rest may itself ask for another, so everything is looked at anew.
        finishSlide();
        return showScreen(id, fromLeft);
    }

    // Going back cuts the trail: with A, B, C behind it, a visit to A leaves only A. An unvisited
    // id erases nothing, so no id stands in the trail twice.
    _trail.erase(std::ranges::find(_trail, id), _trail.end());
    _trail.push_back(id);
    _activeId = id;
    _leaving = std::exchange(_active, factory->second());
    _active->touchable = true;
    if (!_leaving || slideTime <= 0s) {
        addChild(_active);
        return finishSlide();
    }

    const double distance = fromLeft ? -_slideWidth : _slideWidth;
    _leaving->touchable = false;
    _active->x = distance;
    _slide = tween(*this, slideTime)
                 .ease(Ease::CubicOut)
                 .onUpdate([this, distance](double progress) {
                     _active->x = distance * (1 - progress);
                     _leaving->x = -distance * progress;
                 })
                 .then([this] { finishSlide(); })
                 .handle();
    addChild(_active);
}

void ScreenNavigator::onDispose() {
    _factories.clear();
    _active.reset();
    _leaving.reset();
    Node::onDispose();
}

void ScreenNavigator::finishSlide() {
    _slide.cancel();
    // Emptied before the event below goes out, so a listener that shows another screen starts from
    // a settled state.
    if (const auto left = std::exchange(_leaving, nullptr)) left->removeFromParent();
    _active->x = 0;
    _active->dispatch(TRANSITION_COMPLETE);
}

} // namespace kordane
