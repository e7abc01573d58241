/*
 * Finds the program's folder, turns relative names into paths beneath it and reads whole files
 * from there; a refused name and an unreadable file both read as nothing.
 */
#include "platform/core/Installation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kordane {

Installation::Installation() {
    std::error_code unknown;
    // With an error code the call does not throw: on failure the folder is empty and names resolve
    // against the working directory.
    _folder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::optional<std::string> Installation::resolve(std::string_view relativePath) const {
    const std::filesystem::path path(relativePath);
    // Compared part by part: `a/../b` is refused although it stays inside, while `a..b` passes.
    const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
    if (climbs || path.is_absolute() || relativePath.find('\0') != std::string_view::npos) return std::nullopt;
    return (_folder / path).string();
}

std::optional<std::string> Installation::read(std::string_view relativePath) const {
    std::ifstream file(resolve(relativePath).value_or(""), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace kordane
