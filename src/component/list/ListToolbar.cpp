/*
 * Lays the bar out from both ends and gives the caption what is left between them. The toggles
 * write straight into the bar's own sort order and then announce the change, so a listener needs
 * no payload and reads the order back from the bar.
 */
#include "component/list/ListToolbar.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/dialog/InfoTips.h"
#include "foundation/utils/GUtil.h"
#include "platform/controls/Button.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"

namespace kordane {

namespace {

constexpr Size TOOLBAR{586, 52};
constexpr double TOGGLE_WIDTH = 110;
constexpr double FILTER_WIDTH = 116;
constexpr double TOOL_GAP = 6;

} // namespace

ListToolbar::ListToolbar(const ListTools& tools) : _order(tools.order) {
    if (_order && tools.toggles) {
        addToggle(0, "星级", _order->starAscending).addAt<Image>({8, 2}, uiTexture("starIcon"))->setScale(1.5);
        addToggle(TOGGLE_WIDTH + TOOL_GAP, "等级", _order->levelAscending)
            .addAt<TextField>({8, 0}, 48, TOOLBAR.height, "Lv", titleStyle(32));
    }
    if (tools.lead) addChild(tools.lead);
    // Measured once the toggles and the lead are in, but before the filter button, which would
    // push the bounds to the right end.
    const double left = localBounds().right() + TOOL_GAP;

    _filterBtn = addAt<BlueButton>({TOOLBAR.width - FILTER_WIDTH, 0}, GUtil::text("filter"));
    _filterBtn->setSize(FILTER_WIDTH, TOOLBAR.height);
    // A hidden button still exists, so enabling or disabling it works on every bar.
    _filterBtn->visible = tools.filter;
    listen(*_filterBtn, Button::TRIGGERED, [this] {
        dispatch(FILTER_ASKED);
        SoundManager::playSound("click");
    });

    // With the filter the caption ends at 586 - 116 - 6 = 464, without it at 580.
    const double right = (tools.filter ? _filterBtn->x : TOOLBAR.width) - TOOL_GAP;
    _captionT = addChild(TextfieldFactory::createDescT(tools.caption, right - left, TOOLBAR.height, 24), {left, 0});
}

// `ascending` must refer to a flag inside `_order`, because the listener keeps the reference after
// this call returns.
Node& ListToolbar::addToggle(double left, const std::string& keyName, bool& ascending) {
    Node& plate = *addAt<Scale9Image>({left, 0}, uiTexture("sortBg"), TOGGLE_WIDTH, TOOLBAR.height);
    Button& toggle = *plate.addAt<SortButton>({56, 0}, ascending);
    // The whole plate is a better mark for a thumb than the arrow alone.
    listen(plate, TAP, [&toggle] { toggle.setSelected(!toggle.isSelected()); });
    listen(toggle, Button::CHANGE, [this, &toggle, &ascending, keyName] {
        // Stored before the dispatch, since listeners sort by this flag.
        ascending = toggle.isSelected();
        InfoTips::ins().showInfo("按照" + keyName + (ascending ? "升序排列" : "降序排列"));
        dispatch(ORDER_CHANGED);
        SoundManager::playSound("click");
    });
    return plate;
}

} // namespace kordane
