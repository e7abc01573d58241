#pragma once

#include <memory>

namespace kordane {

/// Something that calls back later: a listener, a tween, a timer, a load. Its service holds it; its owner cancels it.
class Binding {
public:
    Binding() = default;
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    bool active() const { return _active; }

    void cancel() {
        if (!_active) return;
        _active = false;
        release();
    }

protected:
    /// Lets go of whatever the callback captured. It may be called while the callback runs.
    virtual void release() = 0;

private:
    bool _active = true;
};

/// A way to end a binding before its owner ends. Dropping a handle changes nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Binding> binding) : _binding(std::move(binding)) {}

    bool active() const {
        const auto binding = _binding.lock();
        return binding && binding->active();
    }

    void cancel() const {
        if (const auto binding = _binding.lock()) binding->cancel();
    }

private:
    std::weak_ptr<Binding> _binding;
};

} // namespace kordane
