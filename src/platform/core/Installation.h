#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"

namespace kordane {

/// The folder that holds `assets/` and `data`: that of the running program, unless another is installed.
class Installation {
public:
    static Installation& ins() { return Scope::get<Installation>(); }

    Installation();
    explicit Installation(std::string folder) : _folder(std::move(folder)) {}

    const std::string& folder() const { return _folder; }

    /// The full path of one of its files. Names come from the server too, so one that would lead outside gives nothing.
    std::optional<std::string> resolve(std::string_view relativePath) const;

    std::optional<std::string> read(std::string_view relativePath) const;

private:
    std::string _folder;
};

} // namespace kordane
