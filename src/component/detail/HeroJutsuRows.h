#pragma once

#include <array>
#include <optional>

#include "component/detail/HeroDetailJutsuItem.h"
#include "foundation/vos/dic/Hero.h"
#include "foundation/vos/dic/Jutsu.h"
#include "foundation/vos/model/UserHero.h"
#include "platform/display/Node.h"

namespace kordane {

/// A hero's three jutsus, one under the other, 585 by 272.
class HeroJutsuRows : public Node {
public:
    HeroJutsuRows();

    /// The hero's own jutsus, with those that it has yet to unlock marked.
    void show(const UserHero& hero);
    /// The jutsus of the catalogue.
    void show(const Hero& row);

private:
    void show(const RefList<Jutsu>& jutsus, const Hero& row, std::optional<int> level);

    std::array<Ref<HeroDetailJutsuItem>, 3> _rows;
};

} // namespace kordane
