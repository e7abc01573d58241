#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace kordane {

/// A function together with the life of its owner; made by `Owner::owned`.
template <class Function>
struct Owned {
    std::weak_ptr<const void> life;
    Function function;
};

/// A function that does nothing once its owner is gone (or when it is empty), so it may be called without a test.
/// A bare lambda does not convert: write `owned([this](int count) { ... })`. The lambda may leave out all arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    Callback(Owned<Function> owned) : _life(std::move(owned.life)) { // NOLINT(google-explicit-constructor)
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            _function = std::move(owned.function);
        } else {
            _function = [function = std::move(owned.function)](const Args&...) mutable { function(); };
        }
    }

    explicit operator bool() const { return !_life.expired(); }

    void operator()(Args... args) const {
        if (_life.expired()) return;
        // The call may well replace this very callback.
        const auto function = _function;
        function(std::forward<Args>(args)...);
    }

private:
    std::weak_ptr<const void> _life;
    std::function<void(Args...)> _function;
};

} // namespace kordane
