#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Owner.h"

namespace kordane {

/// A source of events. Listeners hear in the order in which they were added; one added during a send misses that
/// send, and one removed during it is not called.
class EventDispatcher : public Owner {
public:
    void dispatch(EventType<> type) { propagate(type.key(), nullptr, false); }

    template <class Data>
    void dispatch(EventType<Data> type, const typename EventType<Data>::Value& data) {
        propagate(type.key(), &data, false);
    }

    /// Like `dispatch`, but every ancestor hears it too, innermost first.
    void bubble(EventType<> type) { propagate(type.key(), nullptr, true); }

    template <class Data>
    void bubble(EventType<Data> type, const typename EventType<Data>::Value& data) {
        propagate(type.key(), &data, true);
    }

    size_t listenerCount() const;

protected:
    void onDispose() override;
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    friend class Owner;
    class Listener;

    std::shared_ptr<Binding> subscribe(EventKey key, std::function<void(Event&)> handler);
    void propagate(EventKey key, const void* data, bool bubbles);
    void notify(EventKey key, Event& event);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace kordane
