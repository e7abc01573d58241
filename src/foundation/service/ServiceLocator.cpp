/*
 * Keeps the endpoints in a map ordered by id, which a lookup searches by string_view without
 * building a string.
 */
#include "foundation/service/ServiceLocator.h"

namespace kordane {

void ServiceLocator::addAmfService(std::string_view id, std::string_view destination, std::string_view endPoint) {
    _services[std::string(id)] = {std::string(destination), std::string(endPoint)};
}

void ServiceLocator::removeService(std::string_view id) {
    _services.erase(std::string(id));
}

// The pointer leads into the map, so it holds only until that service is removed.
const AmfService* ServiceLocator::getService(std::string_view id) const {
    const auto found = _services.find(id);
    return found == _services.end() ? nullptr : &found->second;
}

} // namespace kordane
