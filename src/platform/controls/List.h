#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/controls/ListView.h"

namespace kordane {

/// The base of a row that shows a T. The constructor builds the row and sets its size; `commitData` fills it, again
/// and again with other records, so it sets everything that can differ.
template <class T>
class ItemRenderer : public ListRow {
public:
    using ListRow::ListRow;

    /// A copy, since whoever is handed the record may well cause this row to show another.
    T data() const { return _data; }

    void setData(T data) {
        _data = std::move(data);
        commitData();
    }

protected:
    virtual void commitData() = 0;

private:
    T _data{};
};

/// A scrolling list of records: vertical, horizontal or tiled.
///
///     _list = addAt<List<Ref<UserHero>>>({28, 154}, Layout{.gap = 10});
///     _list->setItemRenderer<HeroListItemRenderer>();
///     _list->setSize(586, 600);
///     _list->setData(heroes);
template <class T>
class List : public ListView {
public:
    explicit List(const Layout& layout = {}) : ListView(layout) {}

    /// The class of its rows and the arguments they are made with. Comes before any data.
    template <class Row, class... Args>
    void setItemRenderer(Args... args) {
        _makeRow = [args...]() -> Ref<ListRow> { return Ref<ItemRenderer<T>>(make<Row>(args...)); };
    }

    const std::vector<T>& data() const { return _data; }

    /// Shows other records from the top, with nothing selected. It signals no change.
    void setData(std::vector<T> data) {
        updateData(std::move(data));
        scrollTo(0);
    }

    /// Like `setData`, but the list stays where it has been scrolled to.
    void updateData(std::vector<T> data) {
        _data = std::move(data);
        setRowCount(_data.size());
    }

    /// The selected record, or an empty T.
    T selectedItem() const { return selectedIndex() < 0 ? T{} : _data[static_cast<size_t>(selectedIndex())]; }

private:
    Ref<ListRow> makeRow() override { return _makeRow(); }
    void fillRow(ListRow& row, size_t index) override { static_cast<ItemRenderer<T>&>(row).setData(_data[index]); }

    std::vector<T> _data;
    std::function<Ref<ListRow>()> _makeRow;
};

} // namespace kordane
