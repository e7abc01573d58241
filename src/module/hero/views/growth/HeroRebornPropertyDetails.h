#pragma once

#include <string>

#include "component/detail/CardBlock.h"
#include "foundation/vos/bean/BornItem.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The preview of a rebirth: what changes and what it costs beside the card, and under both what it takes.
class HeroRebornPropertyDetails : public CardBlock {
public:
    HeroRebornPropertyDetails();

    void showInfo(const UserHero& targetHero);

private:
    void addNeeds(const std::string& caption, const RefList<BornItem>& needs, bool isHero);

    Ref<TextField> _levelT;
    Ref<TextField> _starT;
    Ref<TextField> _stageT;
    Ref<TextField> _costT;
    Ref<Node> _needs;
};

} // namespace kordane
