/*
 * Lifts a node out of the game and onto the native stage inside a layer that copies the game
 * viewport's offset, scale and clipping, so design coordinates still land where they would in the
 * game.
 */
#include "component/base/RootManager.h"

#include "component/base/ScreenConstants.h"
#include "platform/device/Device.h"
#include "platform/tween/Clip.h"

namespace kordane {
namespace {

/// Holds one node over the game's viewport, and leaves the stage when that node does.
class ViewportLayer : public Node {
public:
    ViewportLayer(const Ref<Node>& content, bool slowsFrames) : _slowsFrames(slowsFrames) {
        const ScreenConstants& metrics = ScreenConstants::ins();
        setPosition(metrics.xOffsetLeft, metrics.yOffSet);
        setScale(metrics.scale);
        // The clip is in design units, since the layer's own scale already turns them into screen
        // units.
        clipRect = Stage::game().localBounds();
        addChild(content);
        listen(*content, REMOVED_FROM_STAGE, [this] { dispose(); });
        if (slowsFrames) Device::ins().frameRate = Clip::FRAME_RATE;
    }

private:
    void onDispose() override {
        if (_slowsFrames) Device::ins().frameRate = Device::FULL_FRAME_RATE;
        Node::onDispose();
    }

    bool _slowsFrames;
};

} // namespace

void RootManager::showOverGame(const Ref<Node>& node) {
    node->removeFromParent();
    stage().add<ViewportLayer>(node, false);
}

void RootManager::showClip(const Ref<Node>& clip) {
    // Detached before the new layer exists, so that layer's removal listener cannot hear this move
    // and dispose it at once.
    clip->removeFromParent();
    stage().add<ViewportLayer>(clip, true);
}

} // namespace kordane
