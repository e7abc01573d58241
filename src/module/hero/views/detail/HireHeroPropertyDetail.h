#pragma once

#include "component/detail/CardBlock.h"
#include "component/frame/StarItem.h"
#include "foundation/vos/dic/Hero.h"
#include "platform/text/TextField.h"

namespace kordane {

/// What hiring a hero takes, held against what the player has.
class HireHeroPropertyDetail : public CardBlock {
public:
    HireHeroPropertyDetail();

    void showInfo(const Hero& targetHero, int soulCount);
    bool getIsHireable() const { return _hireable; }

private:
    Ref<StarItem> _starItem;
    Ref<TextField> _soulsT;
    Ref<TextField> _costT;
    bool _hireable = false;
};

} // namespace kordane
