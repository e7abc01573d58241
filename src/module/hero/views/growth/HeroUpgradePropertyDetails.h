#pragma once

#include <string_view>

#include "component/detail/UserHeroPropertyDetails.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The preview of a feeding: the hero's stats beside its card and, under both, what the materials give and cost.
class HeroUpgradePropertyDetails : public Node {
public:
    HeroUpgradePropertyDetails();

    void showInfo(const Ref<UserHero>& userHero, const RefList<UserHero>& materialHeros);

private:
    Ref<TextField> addLine(Node& sheet, double top, std::string_view captionKey);

    Ref<UserHeroPropertyDetails> _stats;
    Ref<TextField> _countT;
    Ref<TextField> _expT;
    Ref<TextField> _costT;
};

} // namespace kordane
