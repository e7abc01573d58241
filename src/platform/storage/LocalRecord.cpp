/*
 * Loads a JSON object into a map once, on construction, and writes the whole map back on `flush`
 * if something has changed. `_changed` and `_readable` together decide whether the file is
 * written.
 */
#include "platform/storage/LocalRecord.h"

#include <nlohmann/json.hpp>

#include "platform/storage/PrivateFile.h"

namespace kordane {

LocalRecord::LocalRecord(const std::string& dataDir, const std::string& name)
    : _path(std::filesystem::path(dataDir) / (name + ".json")) {
    const auto stored = PrivateFile(_path).readObject();
    if (!stored) return;
    _readable = true;
    for (const auto& [key, value] : stored->items()) {
        if (value.is_boolean()) _entries[key] = value.get<bool>();
        // Whole numbers become doubles too. Null, arrays and nested objects match none of the
        // three tests and are left out.
        if (value.is_number()) _entries[key] = value.get<double>();
        if (value.is_string()) _entries[key] = value.get<std::string>();
    }
}

LocalRecord::~LocalRecord() {
    flush();
}

void LocalRecord::set(std::string_view key, Entry value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void LocalRecord::remove(std::string_view key) {
    if (_entries.erase(std::string(key)) > 0) _changed = true;
}

bool LocalRecord::flush() {
    if (!_changed) return true;
    if (!_readable) return false;
    auto object = nlohmann::json::object();
    for (const auto& [key, entry] : _entries) {
        object[key] = std::visit([](const auto& value) { return nlohmann::json(value); }, entry);
    }
    // A failed write keeps `_changed` set, so the next `flush`, at the latest the destructor's,
    // tries again.
    _changed = !PrivateFile(_path).writeObject(object);
    return !_changed;
}

} // namespace kordane
