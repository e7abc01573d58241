#pragma once

#include <array>

#include "platform/display/Image.h"

namespace kordane {

struct Hero;

/// The marks of the three kinds of jutsu (active, passive, captain), dimmed where a hero has none.
class JutsuIcons : public Node {
public:
    JutsuIcons();

    void showJutsu(const Ref<Hero>& hero);

private:
    std::array<Ref<Image>, 3> _icons;
};

} // namespace kordane
