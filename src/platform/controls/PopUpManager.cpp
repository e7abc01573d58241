/*
 * Stacks popups as direct children of the game stage, each modal one directly above a veil of its
 * own. The veil's type is the only record of modality, so modalShown() just searches the children
 * for one.
 */
#include "platform/controls/PopUpManager.h"

#include <algorithm>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace kordane {
namespace {

/// Lies under a modal popup, and leaves with it.
class Veil : public Quad {
public:
    using Quad::Quad;
};

} // namespace

void PopUpManager::addPopUp(const Ref<Node>& popUp, bool modal, bool centred, double veilAlpha) {
    Stage& stage = Stage::game();
    if (popUp->disposed()) return;
    // Taking a shown popup off first also sends its old veil away, through the listener below.
    popUp->removeFromParent();

    if (modal) {
        const auto veil = stage.add<Veil>(stage.size().width, stage.size().height);
        veil->alpha = veilAlpha;
        tween(*veil, 0.2s).from(Prop::Alpha, 0);
        veil->listen(*popUp, Node::REMOVED_FROM_STAGE, [self = veil.get()] { self->removeFromParent(); });
    }
    if (centred) {
        // Works from the bounds, wherever the popup's origin lies: with bounds centred on (150,
        // 100) and a stage centre of (400, 300), it moves by (250, 200).
        const Point place = popUp->position() + stage.localBounds().centre() - popUp->bounds().centre();
        popUp->setPosition(std::round(place.x), std::round(place.y));
    }
    stage.addChild(popUp);
}

bool PopUpManager::modalShown() {
    return std::ranges::any_of(Stage::game().children(),
                               [](const Ref<Node>& child) { return dynamic_cast<const Veil*>(child.get()); });
}

} // namespace kordane
