#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Ref.h"

namespace kordane {

/// The one home of everything that is reached through `ins()`. The application (or a test) makes a scope, and all
/// that the run has made goes away with it, last made first.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// The scope's T. A class that can be made without arguments is made on first use; others must be installed.
    template <class T>
    static T& get() {
        if (T* service = find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return install<T>();
        } else {
            notInstalled(typeid(T).name());
        }
    }

    template <class T>
    static T* find() {
        return static_cast<T*>(lookUp(&KEY<T>));
    }

    /// Makes an Impl and lets it answer for T from now on.
    template <class T, class Impl = T, class... Args>
    static Impl& install(Args&&... args) {
        auto service = std::make_shared<Impl>(std::forward<Args>(args)...);
        provide<T>(service);
        return *service;
    }

    /// Lets an existing object answer for T from now on.
    template <class T, class Impl>
    static void provide(const std::shared_ptr<Impl>& service) {
        Owner* owner = nullptr;
        if constexpr (std::is_base_of_v<Owner, Impl>) owner = service.get();
        keep(&KEY<T>, std::shared_ptr<T>(service), owner);
    }

    /// Disposes an object now and deletes it at the end of the frame, when none of its handlers can be running.
    static void retire(Owner* object);
    static void releaseRetired();

private:
    struct Service {
        const void* key;
        std::shared_ptr<void> object;
        Owner* owner;
    };

    template <class T>
    static constexpr char KEY = 0;

    static void* lookUp(const void* key);
    static void keep(const void* key, std::shared_ptr<void> object, Owner* owner);
    [[noreturn]] static void notInstalled(const char* typeName);

    std::vector<Service> _services;
    std::unordered_map<const void*, void*> _index;
    std::vector<std::unique_ptr<Owner>> _retired;
    Scope* _outer;
};

/// Makes an owner (a node, a playback, a guide step) whose last holder may drop it at any time, even from inside one
/// of its own handlers.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...), &Scope::retire);
}

} // namespace kordane
