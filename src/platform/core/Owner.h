#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"

namespace kordane {

/// Whatever calls back later belongs to an owner and dies with it. Every node is one; other classes derive from it,
/// or keep one as a member for things that end together.
class Owner {
public:
    Owner() = default;
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Ends the owner for good: what it has registered is cancelled, and so is anything it registers later.
    void dispose();
    bool disposed() const { return _disposed; }

    /// Cancels all that has been registered so far. The owner goes on and may register anew.
    void cancelAll();

    /// Hears an event until this owner ends. The handler takes the event's data, the `Event&`, both or neither.
    template <class Data, class Handler>
    Handle listen(EventDispatcher& source, EventType<Data> type, Handler handler) {
        return addListener(source, type.key(), [handler = std::move(handler)](Event& event) mutable {
            deliver<typename EventType<Data>::Value>(handler, event);
        });
    }

    /// Makes a `Callback` that falls silent when this owner ends.
    template <class Function>
    Owned<Function> owned(Function function) {
        return {life(), std::move(function)};
    }

    /// For services: ties a binding to this owner.
    Handle adopt(const std::shared_ptr<Binding>& binding);

protected:
    /// Clean-up beyond the bindings. Overrides call their base.
    virtual void onDispose() {}

private:
    template <class Value, class Handler>
    static void deliver(Handler& handler, Event& event) {
        if constexpr (std::is_invocable_v<Handler&>) {
            handler();
        } else if constexpr (std::is_invocable_v<Handler&, std::add_lvalue_reference_t<const Value>>) {
            handler(*static_cast<const Value*>(event.data()));
        } else if constexpr (std::is_invocable_v<Handler&, Event&>) {
            handler(event);
        } else {
            handler(*static_cast<const Value*>(event.data()), event);
        }
    }

    Handle addListener(EventDispatcher& source, EventKey key, std::function<void(Event&)> handler);
    std::weak_ptr<const void> life();

    std::vector<Handle> _bindings;
    std::shared_ptr<const void> _life;
    bool _disposed = false;
};

} // namespace kordane
