#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Scope.h"

namespace kordane {

/// A member that counts the living objects of its class, so that a test can see whether they pile up.
template <class T>
class Census {
public:
    static size_t count() { return static_cast<size_t>(Scope::get<Roll>().token.use_count() - 1); }

private:
    struct Roll {
        std::shared_ptr<char> token = std::make_shared<char>();
    };

    std::shared_ptr<char> _token = Scope::get<Roll>().token;
};

} // namespace kordane
