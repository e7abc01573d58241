#pragma once

#include <functional>

#include "component/badge/AttentionIcon.h"

namespace kordane {

/// The home's row of village buttons, with the marks for new heroes, new equipment and task awards.
class HeroVillageBtnContainer : public Node {
public:
    HeroVillageBtnContainer();

private:
    void addButton(const char* textureKey, double left, std::function<void()> action);
    Ref<AttentionIcon> addMark(double left);
    void showAwardMark();

    Ref<AttentionIcon> _heroMark;
    Ref<AttentionIcon> _equipMark;
    Ref<AttentionIcon> _awardMark;
};

} // namespace kordane
