#pragma once

#include "foundation/vos/model/Server.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

/// A server's name, with a mark when it is new or full; the tile of both lists of the server panel.
class ServerTile : public ItemRenderer<Ref<Server>> {
public:
    /// How far the mark reaches out to the left.
    static constexpr double MARK_OVERHANG = 15;

    ServerTile();

private:
    void commitData() override;

    Ref<TextField> _label;
    Ref<Image> _mark;
};

} // namespace kordane
