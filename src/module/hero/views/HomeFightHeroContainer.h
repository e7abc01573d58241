#pragma once

#include "platform/display/Node.h"

namespace kordane {

/// The home's strip of line-up heroes with the line-up button and, until the first recharge, the first-payment banner.
class HomeFightHeroContainer : public Node {
public:
    HomeFightHeroContainer();

private:
    void addStrip();
    void addFirstPayBanner();
};

} // namespace kordane
