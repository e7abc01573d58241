#pragma once

#include <memory>
#include <vector>

namespace kordane {

/// A shared record or node. "The same record" means the same pointer.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using RefList = std::vector<Ref<T>>;

} // namespace kordane
