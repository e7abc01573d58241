/*
 * Ties bindings and callbacks to an owner's lifetime: adopting stores a handle, and cancelling
 * empties the list and drops the token that `owned` callbacks watch.
 */
#include "platform/core/Owner.h"

#include <utility>

#include "platform/core/EventDispatcher.h"

namespace kordane {

Owner::~Owner() {
    cancelAll();
}

void Owner::dispose() {
    // The flag is set before the clean-up, so a nested call returns at once and anything adopted
    // meanwhile is cancelled.
    if (std::exchange(_disposed, true)) return;
    cancelAll();
    onDispose();
}

void Owner::cancelAll() {
    _life.reset();
    for (const Handle& binding : std::exchange(_bindings, {})) binding.cancel();
}

Handle Owner::adopt(const std::shared_ptr<Binding>& binding) {
    if (_disposed) {
        binding->cancel();
        return {};
    }
    // Forgetting finished bindings whenever the list is about to grow keeps a long-lived owner's list short.
    if (_bindings.size() == _bindings.capacity()) {
        std::erase_if(_bindings, [](const Handle& handle) { return !handle.active(); });
    }
    return _bindings.emplace_back(binding);
}

Handle Owner::addListener(EventDispatcher& source, EventKey key, std::function<void(Event&)> handler) {
    return adopt(source.subscribe(key, std::move(handler)));
}

std::weak_ptr<const void> Owner::life() {
    // The token is made on demand. After `cancelAll` a new one is made, so old callbacks stay
    // silent while new ones work.
    if (!_life && !_disposed) _life = std::make_shared<char>();
    return _life;
}

} // namespace kordane
