#pragma once

#include <optional>
#include <string>

#include "foundation/vos/dic/Jutsu.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// One of a hero's three jutsus, 585 by 88: its kind, name, unlock level and description.
class HeroDetailJutsuItem : public Node {
public:
    HeroDetailJutsuItem();

    /// `type` is one of `JutsuTypeConst`; `tlevel` unlocks it; `clevel` is the hero's level, if it has one.
    void showJutsu(const Ref<Jutsu>& jutsu, int type, int tlevel = 1, const std::string& jname = "",
                   std::optional<int> clevel = {});

private:
    Ref<Image> _icon;
    Ref<TextField> _typeT;
    Ref<TextField> _nameT;
    Ref<TextField> _levelT;
    Ref<TextField> _descT;
};

} // namespace kordane
