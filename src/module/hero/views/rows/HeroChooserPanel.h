#pragma once

#include "component/base/BasePanel.h"
#include "component/list/ListToolbar.h"
#include "component/list/SortFilterList.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/rows/HeroSelectListItemRenderer.h"

namespace kordane {

/// The base of the popups in which the player ticks heroes. With none to show, it points to the shop.
class HeroChooserPanel : public BasePanel {
public:
    /// Opens it where the guide expects its controls.
    void show() { open(40); }

protected:
    /// The rows lie between the two heights of the panel.
    explicit HeroChooserPanel(const ListTools& tools, double listTop = 134, double listBottom = 854);

    /// Shows these heroes, none of them ticked.
    void offer(RefList<UserHero> heros);
    /// The player has ticked or unticked the hero; its `selected` says which.
    virtual void toggled(const Ref<UserHero>& hero) = 0;

    Ref<SortFilterList<HeroSelectListItemRenderer>> _list;

private:
    void addShopLink();
};

} // namespace kordane
