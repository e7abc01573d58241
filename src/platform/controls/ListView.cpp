/*
 * Maps the scroll position to a range of indices and keeps rows for that range only. Rows that
 * leave it move from the shown map to a spare pile, from which takeRow() serves before it makes
 * new ones. All positions derive from one row size, learnt when a row is made, so a row must exist
 * before anything is measured.
 */
#include "platform/controls/ListView.h"

#include <utility>

namespace kordane {

void ListView::setSelectedIndex(int index) {
    if (index < 0 || index >= _count) index = -1;
    if (std::exchange(_selected, index) == index) return;
    // Walks a copy, so that selectionChanged() may cause rows to come and go without upsetting the
    // loop.
    for (const auto& [shownIndex, row] : std::map(_shown)) showSelection(*row);
    dispatch(CHANGE);
}

void ListView::refresh() {
    for (const auto& [index, row] : std::map(_shown)) fillRow(*row, static_cast<size_t>(index));
}

void ListView::scrollToIndex(int index) {
    const Point place = placeOf(index);
    const Insets& padding = layout().padding;
    const double start = horizontal() ? place.x - padding.left : place.y - padding.top;
    const double end =
        horizontal() ? place.x + _rowSize.width + padding.right : place.y + _rowSize.height + padding.bottom;
    // In a view of 300, a row from 500 to 600 (no padding) scrolls a list at 0 to 300 and one at
    // 550 back to 500; a list at 400 stays put.
    scrollTo(std::min(start, std::max(scrollPosition(), end - viewLength())));
}

void ListView::setRowCount(size_t count) {
    // With a count of 0 scrolled() retires all rows, so the call at the end fills each one anew,
    // even at an unchanged index. The selection is cleared without a signal.
    _count = 0;
    _selected = -1;
    scrolled();

    // The first row is made ahead of need, because measure() relies on its size.
    if (count > 0 && _spare.empty()) _spare.push_back(takeRow());
    _count = static_cast<int>(count);
    measure();
    scrolled();
}

void ListView::scrolled() {
    int first = 0;
    int end = 0;
    if (_count > 0 && lineStride() > 0) {
        const double start = -(horizontal() ? pane().x + layout().padding.left : pane().y + layout().padding.top);
        first = std::max(0, static_cast<int>(std::floor(start / lineStride())) * rowsPerLine());
        end = std::min(_count, static_cast<int>(std::ceil((start + viewLength()) / lineStride())) * rowsPerLine());
    }

    // Last first, so that rows which are filled anew at once get their old places back.
    for (auto each = _shown.rbegin(); each != _shown.rend(); ++each) { // NOLINT(modernize-loop-convert)
        if (each->first >= first && each->first < end) continue;
        each->second->removeFromParent();
        _spare.push_back(std::move(each->second));
    }
    // Moving a row to the spares left its pointer null, which marks the entry for removal.
    std::erase_if(_shown, [](const auto& entry) { return !entry.second; });

    for (int index = first; index < end; ++index) {
        if (!_shown.contains(index)) {
            const auto row = _shown[index] = takeRow();
            row->_index = index;
            fillRow(*row, static_cast<size_t>(index));
            showSelection(*row);
            pane().addChild(row);
        }
        // Rows that stayed are placed too, as a new width can change the number of tiles in a
        // line.
        _shown[index]->setPosition(placeOf(index));
    }
}

void ListView::resized() {
    measure();
    Scroller::resized();
}

void ListView::onDispose() {
    _count = 0;
    _shown.clear();
    _spare.clear();
    Scroller::onDispose();
}

Ref<ListRow> ListView::takeRow() {
    if (!_spare.empty()) {
        auto row = std::move(_spare.back());
        _spare.pop_back();
        return row;
    }
    auto row = makeRow();
    _rowSize = row->size();
    // The index is read at the time of the tap, since the row will have been reused for other
    // records; a row without a parent is a spare and selects nothing.
    listen(*row, TAP, [this, tapped = row.get()] {
        if (isSelectable && tapped->parent() && tapped->acceptsSelection()) setSelectedIndex(tapped->index());
    });
    return row;
}

int ListView::rowsPerLine() const {
    const Layout& rule = layout();
    if (rule.flow != Flow::Tiled || _rowSize.width <= 0) return 1;
    // One gap is added because the last tile needs none: three tiles of 100 with gaps of 10 fill
    // 320, and 330 / 110 gives 3.
    const double room = size().width - rule.padding.left - rule.padding.right + rule.gap;
    return std::max(1, static_cast<int>(room / (_rowSize.width + rule.gap)));
}

double ListView::lineStride() const {
    if (horizontal()) return _rowSize.width + layout().gap;
    return _rowSize.height + (layout().flow == Flow::Tiled ? layout().rowGap : layout().gap);
}

Point ListView::placeOf(int index) const {
    const Point corner{layout().padding.left, layout().padding.top};
    const int line = index / rowsPerLine();
    if (horizontal()) return corner + Point{line * lineStride(), 0};
    return corner + Point{index % rowsPerLine() * (_rowSize.width + layout().gap), line * lineStride()};
}

void ListView::measure() {
    const Insets& padding = layout().padding;
    const Point last = placeOf(std::max(0, _count - 1));
    const double length =
        horizontal() ? last.x + _rowSize.width + padding.right : last.y + _rowSize.height + padding.bottom;
    setContentLength(_count > 0 ? length : 0);
}

void ListView::showSelection(ListRow& row) const {
    const bool selected = row._index == _selected;
    if (std::exchange(row._selected, selected) != selected) row.selectionChanged();
}

} // namespace kordane
