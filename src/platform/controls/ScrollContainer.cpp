/*
 * Places the visible children in a single pass, moving a cursor by each child's extent plus the
 * gap. The furthest end reached, with the closing padding, becomes the content length that the
 * base class scrolls over.
 */
#include "platform/controls/ScrollContainer.h"

namespace kordane {

void ScrollContainer::arrange() {
    const Layout& rule = layout();
    Point next{rule.padding.left, rule.padding.top};
    Point end;
    for (const auto& child : pane().children()) {
        if (!child->visible) continue;
        // From the child's origin, so that a margin inside it counts.
        const Rect bounds = child->bounds();
        const Size extent{bounds.right() - child->x, bounds.bottom() - child->y};

        // The first child of a row never wraps, however wide. With width 300, padding 10, gap 10
        // and children 100 wide, two fit at 10 and 120; the third would end at 330, past 290, and
        // starts a new row.
        if (rule.flow == Flow::Tiled && next.x > rule.padding.left &&
            next.x + extent.width > size().width - rule.padding.right) {
            next = {rule.padding.left, end.y + rule.rowGap};
        }
        if (rule.flow != Flow::Vertical) child->x = next.x;
        if (rule.flow != Flow::Horizontal) child->y = next.y;
        end = {std::max(end.x, child->x + extent.width), std::max(end.y, child->y + extent.height)};
        if (rule.flow == Flow::Vertical)
            next.y += extent.height + rule.gap;
        else
            next.x += extent.width + rule.gap;
    }
    setContentLength(horizontal() ? end.x + rule.padding.right : end.y + rule.padding.bottom);
}

} // namespace kordane
