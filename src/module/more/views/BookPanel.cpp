/*
 * Builds the handbook's tabs and pages from one table. A single loop makes a label and a page
 * factory from each row, so the two lists keep the same length and order.
 */
#include "module/more/views/BookPanel.h"

#include <array>

#include "foundation/consts/EquipTypeConst.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/utils/GUtil.h"
#include "module/more/views/BookFrame.h"
#include "platform/controls/TabNavigator.h"

namespace kordane {
namespace {

struct BookPage {
    const char* labelKey;
    int groupId;
    int equipType;
};

// The order here is the order of the tabs. The hero row's type is 0 because `BookFrame` does not
// use it for heroes.
constexpr std::array<BookPage, 4> BOOK_PAGES{{
    {"hero", ItemConst::ITEM_HERO, 0},
    {"weapon", ItemConst::ITEM_EQUIP, EquipTypeConst::EQUIP_TYPE_ATTACK},
    {"clothe", ItemConst::ITEM_EQUIP, EquipTypeConst::EQUIP_TYPE_DEFENSE},
    {"talisman", ItemConst::ITEM_EQUIP, EquipTypeConst::EQUIP_TYPE_LIFE},
}};

} // namespace

BookPanel::BookPanel() {
    setTitle("book");
    std::vector<std::string> labels;
    std::vector<TabNavigator::Factory> pages;
    for (const BookPage& page : BOOK_PAGES) {
        labels.push_back(GUtil::text(page.labelKey));
        // The factory keeps its own copy of the row; the page is built when the factory is called.
        pages.emplace_back([page] { return make<BookFrame>(page.groupId, page.equipType); });
    }
    const auto tabs = addAt<TabBar>({33, 76}, labels, 144);
    addAt<TabNavigator>({28, 134}, tabs, pages)->clipRect = Rect{0, 0, 586, 718};
}

} // namespace kordane
