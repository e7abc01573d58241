#pragma once

#include "platform/amf/Value.h"

namespace kordane {

/// Helpers for records and maps.
struct ObjectUtils {
    /// Gives the target every field of the source, so that all who hold the target see the new values. The records
    /// inside are shared. Does nothing when either is missing.
    template <amf::Record T>
    static void copyObj(const Ref<T>& source, const Ref<T>& target) {
        if (source && target) *target = T(*source);
    }

    static size_t getKeyCount(const amf::Value& map) {
        if (const amf::Object* object = map.asObject()) return object->members.size();
        return map.isList() ? map.asArray()->named.size() : 0;
    }
};

} // namespace kordane
