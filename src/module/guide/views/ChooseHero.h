#pragma once

#include "module/guide/views/Starters.h"
#include "module/guide/views/ThumbButton.h"
#include "platform/tween/Clip.h"

namespace kordane {

/// The picker of the starter hero: one figure stands in the show spot, and a touch on another brings that one there.
class ChooseHero : public Node {
public:
    ChooseHero();

    Ref<LoginButton> confirmBtn;
    size_t currentId = 0;

private:
    /// Where a figure stands, and how large.
    struct Stand {
        Point centre;
        double scale;
    };

    void addFigure(size_t index);
    void addDescription();
    void choose(size_t index);

    std::array<Stand, STARTERS.size()> _stands{{{{320, 330}, 0.88}, {{88, 410}, 0.5}, {{552, 410}, 0.5}}};
    Ref<Node> _stageFloor;
    RefList<Node> _figures;
    Ref<Node> _selectedFrame;
    Ref<Clip> _desc;
};

} // namespace kordane
