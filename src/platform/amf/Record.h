#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace kordane {

/// A list of records in which the place carries meaning, so an entry may be null.
template <class T>
struct SlotList : RefList<T> {
    using RefList<T>::RefList;

    /// The record at that place, or null.
    Ref<T> slot(size_t index) const { return index < this->size() ? (*this)[index] : nullptr; }
};

} // namespace kordane

/// Makes a plain struct a record of the wire by naming its fields. Decoding and encoding derive from this list, and a
/// list that misses a field does not compile. Nothing is instantiated until `describeRecord` defines `recordType`.
#define AMF_FIELDS(...)                                      \
    static const amf::RecordType& recordType();              \
    static constexpr const char* FIELD_NAMES = #__VA_ARGS__; \
    template <class Visitor>                                 \
    void visitFields(Visitor visit) {                        \
        visit(__VA_ARGS__);                                  \
    }                                                        \
    template <class Self>                                    \
    static void requireEveryField(Self& self) {              \
        [[maybe_unused]] auto& [__VA_ARGS__] = self;         \
    }
