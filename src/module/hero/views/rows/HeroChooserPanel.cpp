/*
 * Joins a list of tickable heroes with a link to the shop that takes its place when the list is
 * empty. Ticks travel from the row through the list to toggled, which the derived popup
 * implements.
 */
#include "module/hero/views/rows/HeroChooserPanel.h"

#include <utility>

#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/base/Buttons.h"
#include "component/base/Navigation.h"
#include "component/list/TickableRow.h"
#include "foundation/consts/ScreenConst.h"
#include "platform/controls/Button.h"
#include "platform/display/Node.h"

namespace kordane {

HeroChooserPanel::HeroChooserPanel(const ListTools& tools, double listTop, double listBottom) {
    setTitle("selected");
    _list = addAt<SortFilterList<HeroSelectListItemRenderer>>({28, listTop}, listBottom - listTop, tools);
    listen(*_list, HeroSelectListItemRenderer::TRIGGERED, [this](const Ref<UserHero>& hero) { toggled(hero); });
    addShopLink();
}

void HeroChooserPanel::offer(RefList<UserHero> heros) {
    // The ticks go first: the next line moves the list away, and the rows read `selected` when
    // they are filled.
    clearTicks(heros);
    _list->setSource(std::move(heros));
}

void HeroChooserPanel::addShopLink() {
    Node& link = *addAt({28, 340});
    link.addChild(TextfieldFactory::createDescT("没有忍者了,去商店选拔吧", 586));
    listen(*link.addAt<TextureBtn>({248, 64}, "shopBtn"), Button::TRIGGERED, [this] {
        changeScreen(ScreenConst::SCREEN_SHOP);
        SoundManager::playSound("click");
        closeSelf();
    });
    // Visibility follows what the list reports as shown, so the link appears and disappears with
    // each SHOWN event.
    listen(*_list, _list->SHOWN, [this, &link] { link.visible = _list->shown().empty(); });
}

} // namespace kordane
