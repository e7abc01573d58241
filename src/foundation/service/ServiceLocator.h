#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/service/AmfService.h"

namespace kordane {

/// The remote services by client id.
class ServiceLocator {
public:
    /// Replaces any service of that id.
    void addAmfService(std::string_view id, std::string_view destination, std::string_view endPoint);
    void removeService(std::string_view id);
    /// Null when there is none.
    const AmfService* getService(std::string_view id) const;

private:
    std::map<std::string, AmfService, std::less<>> _services;
};

} // namespace kordane
