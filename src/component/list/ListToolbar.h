#pragma once

#include <optional>
#include <string>

#include "component/base/Buttons.h"
#include "platform/core/Event.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The direction of each of the two keys by which cards are sorted: stars first, then level.
struct SortOrder {
    bool starAscending = false;
    bool levelAscending = false;
};

/// What stands above a list of cards.
struct ListTools {
    std::string caption{};
    std::optional<SortOrder> order{}; ///< none leaves the records as they come
    bool toggles = true;              ///< the player may change the order, where there is one
    bool filter = true;
    Ref<Node> lead{}; ///< a control of the owner's, at the left end of an unsorted list's bar
};

/// The bar above a list of cards, 586 by 52: two sort toggles, a caption and the filter button.
class ListToolbar : public Node {
public:
    static constexpr EventType<> ORDER_CHANGED{"orderChanged"};
    static constexpr EventType<> FILTER_ASKED{"filterAsked"};

    explicit ListToolbar(const ListTools& tools);

    const std::optional<SortOrder>& order() const { return _order; }
    void setCaption(const std::string& caption) { _captionT->setText(caption); }
    void setFilterEnabled(bool enabled) { _filterBtn->setEnabled(enabled); }

private:
    Node& addToggle(double left, const std::string& keyName, bool& ascending);

    std::optional<SortOrder> _order;
    Ref<TextField> _captionT;
    Ref<BlueButton> _filterBtn;
};

} // namespace kordane
