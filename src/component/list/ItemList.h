#pragma once

#include "platform/controls/List.h"

namespace kordane {

/// The vertical list of most views, with rows of class Row. It starts at its top, also when it holds one row.
///
///     _list = addAt<ItemList<PackListItemRenderer>>({28, 130}, 586, 720);
template <class Row>
class ItemList : public List<std::remove_cvref_t<decltype(std::declval<Row>().data())>> {
public:
    ItemList(double listWidth, double listHeight, double gap = 10) : ItemList::List({.gap = gap}) {
        this->template setItemRenderer<Row>();
        this->setSize(listWidth, listHeight);
    }
};

} // namespace kordane
