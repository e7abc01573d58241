#pragma once

#include <functional>
#include <utility>

#include "platform/display/Node.h"

namespace kordane {

/// Has a view that is kept ask for what it shows each time it comes on the stage, until `hasCome` holds: so one load
/// that fails leaves the view empty only until it is shown again, and not for the rest of the run.
///
///     askWhenShownUntil(*this, [this] { return !_list->data().empty(); }, [this] { send<GetCardBagCmd>(...); });
inline void askWhenShownUntil(Node& view, std::function<bool()> hasCome, std::function<void()> ask) {
    view.listen(view, Node::ADDED_TO_STAGE, [hasCome = std::move(hasCome), ask = std::move(ask)] {
        if (!hasCome()) ask();
    });
}

} // namespace kordane
