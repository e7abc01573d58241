#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kordane {

/// A small file that only its owner may read. It is replaced as a whole, so a kill leaves the old or the new content.
class PrivateFile {
public:
    explicit PrivateFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// Empty when there is no such file; none when there is one that cannot be read.
    std::optional<std::string> read() const;
    /// Makes the folder when it is missing. A failure is reported.
    bool write(std::string_view content) const;

    /// Like `read`, for a JSON object. Anything else is kept aside as "NAME.damaged" and reads as an empty object.
    std::optional<nlohmann::json> readObject() const;
    bool writeObject(const nlohmann::json& object) const;

private:
    std::filesystem::path _path;
};

} // namespace kordane
