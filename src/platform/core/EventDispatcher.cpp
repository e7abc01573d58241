/*
 * Delivers an event to the listeners subscribed under its key, on one dispatcher or along its
 * chain of ancestors. The dispatcher's list and the subscriber share each listener record, and
 * inactive records stay listed until the next subscription sweeps them out. One Event object
 * serves the whole send, so stopping it also silences the nodes further up.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <utility>

namespace kordane {

class EventDispatcher::Listener : public Binding {
public:
    using Handler = std::function<void(Event&)>;

    Listener(EventKey key, Handler handler) : _key(key), _handler(std::make_shared<Handler>(std::move(handler))) {}

    bool hears(EventKey key) const { return active() && _key == key; }

    void call(Event& event) const {
        // The local copy keeps the handler alive while it runs, even if it cancels its own binding
        // and `release` resets the member.
        if (const auto handler = _handler) (*handler)(event);
    }

private:
    void release() override { _handler.reset(); }

    EventKey _key;
    std::shared_ptr<Handler> _handler;
};

size_t EventDispatcher::listenerCount() const {
    return static_cast<size_t>(std::ranges::count_if(_listeners, [](const auto& each) { return each->active(); }));
}

void EventDispatcher::onDispose() {
    // The list is swapped out first, so nothing that a cancel sets off can change the vector being
    // walked.
    for (const auto& listener : std::exchange(_listeners, {})) listener->cancel();
}

std::shared_ptr<Binding> EventDispatcher::subscribe(EventKey key, std::function<void(Event&)> handler) {
    std::erase_if(_listeners, [](const auto& each) { return !each->active(); });
    auto listener = std::make_shared<Listener>(key, std::move(handler));
    // After disposal the caller still gets a listener, but no send will reach it.
    if (!disposed()) _listeners.push_back(listener);
    return listener;
}

void EventDispatcher::propagate(EventKey key, const void* data, bool bubbles) {
    Event event(*this, data);
    if (!bubbles) return notify(key, event);

    // The road is fixed first, since a handler may take any of its nodes off the stage.
    std::vector<EventDispatcher*> road;
    for (EventDispatcher* each = this; each; each = each->eventParent()) road.push_back(each);
    for (EventDispatcher* each : road) each->notify(key, event);
}

void EventDispatcher::notify(EventKey key, Event& event) {
    // Handlers may subscribe, which erases from and adds to `_listeners`, so the matches are
    // copied before the first call.
    std::vector<std::shared_ptr<Listener>> hearing;
    for (const auto& listener : _listeners) {
        if (listener->hears(key)) hearing.push_back(listener);
    }
    for (const auto& listener : hearing) {
        if (event.stopped()) return;
        listener->call(event);
    }
}

} // namespace kordane
