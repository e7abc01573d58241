#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Value.h"

namespace kordane::amf {

/// How the codec reaches one field of a record.
struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
    Value (*toValue)(const void* field);
    void (*fromValue)(void* field, const Value& value);
    bool copiesTexts; ///< a list that takes a copy of every text in it

    Value get(const void* record) const { return toValue(static_cast<const std::byte*>(record) + offset); }
    /// A value of the wrong type leaves the field as it is.
    void set(void* record, const Value& value) const { fromValue(static_cast<std::byte*>(record) + offset, value); }
};

/// What the codec knows of a record class; made by `describeRecord`.
struct RecordType {
    std::string alias;
    size_t size;
    Ref<void> (*create)();
    std::vector<Field> fields;

    const Field* field(std::string_view name) const {
        for (const Field& each : fields) {
            if (each.name == name) return &each;
        }
        return nullptr;
    }
};

/// The record classes by their remote names. An object of any other class is decoded as a map.
using AliasTable = std::map<std::string, const RecordType*, std::less<>>;

} // namespace kordane::amf
