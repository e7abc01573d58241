#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "component/dialog/FilterPanel.h"
#include "component/list/ListToolbar.h"
#include "platform/controls/Layout.h"
#include "platform/controls/List.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/display/Box.h"
#include "platform/display/Node.h"

namespace kordane {

/// Sorts heroes or equipment by stars, then by level. Equal ones keep their order.
template <class Record>
void sortCards(RefList<Record>& cards, SortOrder order) {
    std::ranges::stable_sort(cards, [order](const Ref<Record>& a, const Ref<Record>& b) {
        if (a->star != b->star) return (a->star < b->star) == order.starAscending;
        return a->level != b->level && (a->level < b->level) == order.levelAscending;
    });
}

/// A list of heroes, souls or equipment, 586 wide, under its toolbar. It is placed by its first row; the toolbar
/// takes the 60 above. A filter holds until the next source is set.
template <class Row>
class SortFilterList : public Node {
public:
    using Records = std::vector<std::remove_cvref_t<decltype(std::declval<Row>().data())>>;

    /// Other records are shown, or the same in another order.
    static constexpr EventType<> SHOWN{"shown"};

    /// A `header` stands above the first row and scrolls away with it.
    SortFilterList(double listHeight, const ListTools& tools, const Ref<Box>& header = nullptr)
        : _toolbar(addAt<ListToolbar>({0, -60}, tools)),
          _list(add<List<typename Records::value_type>>(
              Layout{.gap = ROW_GAP, .padding = {.top = header ? header->height() + ROW_GAP : 0}})) {
        _list->template setItemRenderer<Row>();
        _list->setSize(592, listHeight);
        _list->isSelectable = false;
        if (header) _list->addHeader(header);

        listen(*_toolbar, ListToolbar::ORDER_CHANGED, [this] { show(shown()); });
        listen(*_toolbar, ListToolbar::FILTER_ASKED, [this] {
            if (!_filterPanel) _filterPanel = make<FilterPanel>();
            _filterPanel->filter(*_source, Callback<Records>(owned([this](Records kept) { show(std::move(kept)); })));
        });
    }

    ListToolbar& toolbar() const { return *_toolbar; }
    const Records& source() const { return *_source; }
    const Records& shown() const { return _list->data(); }

    void setSource(Records records) { shareSource(_ownSource = std::move(records)); }
    /// For a list of the model, which then takes this list's order for all its readers.
    void shareSource(Records& records) {
        _source = &records;
        show(records);
    }
    /// Redraws the rows after their records have changed.
    void refresh() { _list->refresh(); }

private:
    static constexpr double ROW_GAP = 10;

    void show(Records records) {
        if constexpr (requires { records.front()->level; }) {
            if (const auto& order = _toolbar->order()) {
                sortCards(*_source, *order);
                sortCards(records, *order);
            }
        }
        _list->setData(std::move(records));
        dispatch(SHOWN);
    }

    Ref<ListToolbar> _toolbar;
    Ref<List<typename Records::value_type>> _list;
    Ref<FilterPanel> _filterPanel;
    Records _ownSource;
    Records* _source = &_ownSource;
};

} // namespace kordane
