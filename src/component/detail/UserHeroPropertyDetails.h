#pragma once

#include <array>
#include <string>
#include <vector>

#include "component/base/CustomProgressBar.h"
#include "component/detail/CardBlock.h"
#include "component/detail/StatLine.h"
#include "component/frame/StarItem.h"
#include "foundation/utils/Bonds.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/amf/Value.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The stats block of a hero, 285 by 340: name, stars, level, experience, life, attack and defence.
class UserHeroPropertyDetails : public CardBlock {
public:
    UserHeroPropertyDetails();

    /// A `UserHero` as it is; a `UserSoul` or a `Hero` with its values at level 1.
    void showInfo(const amf::Value& record);
    /// What the hero's equipment adds, beside the values.
    void showAddDetail(const Ref<UserHero>& uhero);
    /// Raises the stat of a type by so many millionths of what it shows now.
    void addJbValue(int value, int type);
    void addBonds(const std::vector<Bond>& bonds);

private:
    StatLine* stat(int type) const;
    void showStats(int level, int attack, int defense, int life);
    void showExp(double rate, const std::string& text);

    Ref<StarItem> _starItem;
    Ref<TextField> _levelT;
    Ref<CustomProgressBar> _expBar;
    Ref<TextField> _expT;
    std::array<Ref<StatLine>, 3> _stats; ///< by type
};

} // namespace kordane
