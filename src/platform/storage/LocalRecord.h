#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Scope.h"

namespace kordane {

/// The key-value record that the application keeps between runs. Changes reach the disk with `flush`, or when the run
/// ends normally. A key that is absent, or holds another type, reads as none. Passwords go to `CredentialStorage`.
class LocalRecord {
public:
    using Entry = std::variant<bool, double, std::string>;

    static LocalRecord& ins() { return Scope::get<LocalRecord>(); }

    LocalRecord(const std::string& dataDir, const std::string& name);
    ~LocalRecord();
    LocalRecord(const LocalRecord&) = delete;
    LocalRecord& operator=(const LocalRecord&) = delete;

    std::optional<bool> getBool(std::string_view key) const { return get<bool>(key); }
    std::optional<double> getNumber(std::string_view key) const { return get<double>(key); }
    std::optional<std::string> getText(std::string_view key) const { return get<std::string>(key); }

    void set(std::string_view key, Entry value);
    void set(std::string_view key, std::same_as<int> auto value) { set(key, Entry(static_cast<double>(value))); }
    void remove(std::string_view key);

    /// False, and reported, when the record could not be written.
    bool flush();

private:
    template <class T>
    std::optional<T> get(std::string_view key) const {
        const auto entry = _entries.find(key);
        const T* value = entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    std::string _path;
    std::map<std::string, Entry, std::less<>> _entries;
    bool _changed = false;
    /// A record that is there but could not be read is never replaced.
    bool _readable = false;
};

} // namespace kordane
