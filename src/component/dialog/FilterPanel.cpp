/*
 * Offers six star boxes, all ticked at first, and on confirming runs the closure that filter()
 * stored, then removes itself.
 */
#include "component/dialog/FilterPanel.h"

#include <string>

#include "component/assets/TextfieldFactory.h"
#include "foundation/utils/GUtil.h"

namespace kordane {

FilterPanel::FilterPanel() {
    setSize(624, 480);
    setTitle("filter");
    addChild(TextfieldFactory::createNameT("显示星级", 624), {9, 80});

    for (size_t i = 0; i < _stars.size(); ++i) {
        const size_t column = i % 3;
        const size_t row = i / 3;
        // Three boxes to a row: index 4 is column 1, row 1, at (260, 260), labelled "5星".
        _stars[i] = addAt<Check>({85 + 175.0 * column, 170 + 90.0 * row}, std::to_string(i + 1) + "星", descStyle(30));
        _stars[i]->showSelected(true);
    }

    listen(*addAt<GreenButton>({252, 375}, GUtil::text("confirm")), Button::TRIGGERED, [this] {
        // Emptied before it runs, so the panel does not hold on to the record list afterwards.
        std::exchange(_confirmed, nullptr)();
        removeSelf();
    });
}

bool FilterPanel::shows(int star) const {
    // Stars outside 1 to 6 have no box and are filtered out.
    return star >= 1 && std::cmp_less_equal(star, _stars.size()) && _stars[static_cast<size_t>(star - 1)]->isSelected();
}

} // namespace kordane
