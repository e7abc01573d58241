/*
 * Reads a file whole and replaces it whole: new content goes to a draft in the same folder, is
 * synced to disk, and takes the target's name by a rename. The JSON pair builds on `read` and
 * `write`. A missing file reads as empty and may be created, while an unreadable one reads as
 * none, which tells callers not to overwrite it.
 */
#include "platform/storage/PrivateFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/core/Log.h"

namespace kordane {
namespace {

/// Closes the descriptor; true once the content has reached the disk.
bool fillAndClose(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        // An interrupted write is tried again and a partial one goes on with the rest. Any other
        // error leaves `content` non-empty, which counts as failure below.
        if (written < 0 && errno != EINTR) break;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    const bool stored = content.empty() && fsync(descriptor) == 0;
    return close(descriptor) == 0 && stored;
}

} // namespace

std::optional<std::string> PrivateFile::read() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(_path, error);
    if (error == std::errc::no_such_file_or_directory) return "";

    std::string content(error ? 0 : size, '\0');
    if (error || !std::ifstream(_path, std::ios::binary).read(content.data(), std::ssize(content))) {
        reportProblem("cannot read {}", _path.string());
        return std::nullopt;
    }
    return content;
}

bool PrivateFile::write(std::string_view content) const {
    std::error_code ignored;
    std::filesystem::create_directories(_path.parent_path(), ignored);

    // `mkstemp` puts a unique name in place of the X's and creates the file for its owner alone, a
    // mode that survives the rename.
    std::string draft = _path.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor >= 0 && fillAndClose(descriptor, content) && std::rename(draft.c_str(), _path.c_str()) == 0) {
        return true;
    }
    reportProblem("cannot write {}: {}", _path.string(), std::strerror(errno));
    if (descriptor >= 0) std::filesystem::remove(draft, ignored);
    return false;
}

std::optional<nlohmann::json> PrivateFile::readObject() const {
    const auto content = read();
    if (!content) return std::nullopt;
    if (content->empty()) return nlohmann::json::object();

    auto object = nlohmann::json::parse(*content, nullptr, false);
    if (object.is_object()) return object;

    const std::string aside = _path.string() + ".damaged";
    reportProblem("{} is damaged; it is kept as {}", _path.string(), aside);
    // If the damaged file cannot be moved, the result is none, so `LocalRecord` will not write
    // over it.
    if (std::rename(_path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return nlohmann::json::object();
}

bool PrivateFile::writeObject(const nlohmann::json& object) const {
    // Invalid UTF-8 becomes U+FFFD here, where the default handler would throw.
    return write(object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

} // namespace kordane
