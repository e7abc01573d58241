/*
 * Builds three fixed icons once and afterwards changes only their opacity.
 */
#include "component/frame/JutsuIcons.h"

#include "component/assets/AssetUtil.h"
#include "foundation/vos/dic/Hero.h"

namespace kordane {

JutsuIcons::JutsuIcons() {
    constexpr std::array PICTURES{"mJIcon", "pJicon", "lJIcon"};
    touchable = false;
    for (size_t i = 0; i < _icons.size(); ++i) {
        _icons[i] = addAt<Image>({32.0 * i, 0}, uiTexture(PICTURES[i]));
        _icons[i]->setScale(0.9);
    }
    showJutsu(nullptr);
}

void JutsuIcons::showJutsu(const Ref<Hero>& hero) {
    // The size test lets a short list count as empty slots: ids {7, 0} give 1, 0.3 and 0.3, and a
    // null hero dims all three.
    for (size_t i = 0; i < _icons.size(); ++i)
        _icons[i]->alpha = hero && i < hero->jids.size() && hero->jids[i] > 0 ? 1 : 0.3;
}

} // namespace kordane
