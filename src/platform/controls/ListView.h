#pragma once

#include <map>
#include <vector>

#include "platform/controls/Scroller.h"

namespace kordane {

/// A row of a list, whatever its record. Its constructor gives it its size, which all rows of a list share.
class ListRow : public Box {
public:
    using Box::Box;

    int index() const { return _index; }
    bool isSelected() const { return _selected; }

protected:
    /// A tap on the row selects it unless this says no.
    virtual bool acceptsSelection() { return true; }
    virtual void selectionChanged() {}

private:
    friend class ListView;

    int _index = -1;
    bool _selected = false;
};

/// What every `List` shares. Only the rows in view exist, and they are used again as it scrolls.
class ListView : public Scroller {
public:
    /// The selection has changed.
    static constexpr EventType<> CHANGE{"change"};

    explicit ListView(const Layout& layout) : Scroller(layout) {}

    bool isSelectable = true;

    /// -1 for none.
    int selectedIndex() const { return _selected; }
    /// Signals `CHANGE` when it differs.
    void setSelectedIndex(int index);

    /// Fills the rows in view again, after their records have changed.
    void refresh();
    /// Scrolls no further than is needed to show that row whole.
    void scrollToIndex(int index);
    /// Lets a node scroll with the rows; the layout's padding makes room for it.
    void addHeader(const Ref<Node>& header) { pane().addChild(header); }

protected:
    virtual Ref<ListRow> makeRow() = 0;
    virtual void fillRow(ListRow& row, size_t index) = 0;

    void setRowCount(size_t count);
    void scrolled() override;
    void resized() override;
    void onDispose() override;

private:
    Ref<ListRow> takeRow();
    int rowsPerLine() const;
    double lineStride() const;
    Point placeOf(int index) const;
    void measure();
    void showSelection(ListRow& row) const;

    int _count = 0;
    int _selected = -1;
    Size _rowSize;
    std::map<int, Ref<ListRow>> _shown;
    std::vector<Ref<ListRow>> _spare;
};

} // namespace kordane
