#pragma once

#include "module/guide/views/ClipPicture.h"
#include "platform/display/Quad.h"

namespace kordane {

/// The night over the village, dimmed, behind the picker and the name form.
class CreationGround : public Node {
public:
    CreationGround() {
        addAt<ClipPicture>({320, 480}, "story-road");
        add<Quad>(640, 960, 0x12152E)->alpha = 0.55;
    }
};

} // namespace kordane
