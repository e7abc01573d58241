#pragma once

#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The application-wide dispatcher of `GameEvent` and `GuideEvent`. Listeners run before `dispatch` returns; an event
/// lives on the sender's stack, so its data is good only that long.
class EventBus : public EventDispatcher {
public:
    static EventBus& ins() { return Scope::get<EventBus>(); }
};

} // namespace kordane
