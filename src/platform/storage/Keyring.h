#pragma once

#include <optional>
#include <string>

/// The desktop's keyring. An entry is named by a data folder and a key. The calls wait while the desktop asks the
/// player to unlock it, and fail quietly where no keyring runs.
namespace kordane::keyring {

std::optional<std::string> lookUp(const std::string& folder, const std::string& key);
bool store(const std::string& folder, const std::string& key, const std::string& text);
void clear(const std::string& folder, const std::string& key);

} // namespace kordane::keyring
