#pragma once

#include "platform/display/Box.h"

namespace kordane {

/// Explains the line-up over a halted fight, in pages that a tap anywhere turns. It is a layer of the stage, and takes
/// the mask and the speaker along when it leaves.
class FightLesson : public Box {
public:
    enum class Topic { FrontLanes, Support, BrokenLane };

    FightLesson(Topic topic, Callback<> learnt);

private:
    void showPage();
    void turnPage();

    Topic _topic;
    Callback<> _learnt;
    size_t _page = 0;
};

} // namespace kordane
