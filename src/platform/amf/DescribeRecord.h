#pragma once

#include <algorithm>
#include <string>
#include <type_traits>

#include "platform/amf/Record.h"
#include "platform/amf/RecordType.h"

/// The templates behind a record's `recordType`. Only the file that defines those includes this one.
namespace kordane::amf {

namespace detail {

inline void assign(Value& field, const Value& value) {
    field = value;
}

inline void assign(bool& field, const Value& value) {
    if (value.kind() == Kind::Boolean) field = value.truthy();
}

inline void assign(Number& field, const Value& value) {
    if (value.isNumber()) field = value.toNumber();
}

inline void assign(int& field, const Value& value) {
    if (value.isNumber() && isSet(value.toNumber())) field = value.toInt();
}

inline void assign(int64_t& field, const Value& value) {
    if (value.isNumber() && isSet(value.toNumber())) field = toInt<int64_t>(value.toNumber());
}

/// A negative number keeps its 32 bits, so -1 arrives as the largest value.
inline void assign(uint32_t& field, const Value& value) {
    const Number number = value.toNumber();
    if (!value.isNumber() || !isSet(number)) return;
    field = number < 0 ? static_cast<uint32_t>(toInt(number)) : toInt<uint32_t>(number);
}

inline void assign(std::string& field, const Value& value) {
    if (value.isText()) field = value.content();
}

inline void assign(std::vector<Value>& field, const Value& value) {
    field = value.items();
}

inline void assign(std::vector<Number>& field, const Value& value) {
    field = value.numbers();
}

inline void assign(std::vector<std::string>& field, const Value& value) {
    field = value.texts();
}

inline void assign(std::vector<int>& field, const Value& value) {
    field.resize(value.size());
    for (size_t i = 0; i < field.size(); ++i) field[i] = value[i].toInt();
}

template <class T>
void assign(Ref<T>& field, const Value& value) {
    field = value.record<T>();
}

template <class T>
void assign(RefList<T>& field, const Value& value) {
    field = value.list<T>();
}

template <class T>
void assign(SlotList<T>& field, const Value& value) {
    field.resize(value.size());
    for (size_t i = 0; i < field.size(); ++i) field[i] = value[i].record<T>();
}

/// Takes the first name off a list such as "id, name, level".
inline std::string_view takeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), names.find_first_not_of(", ", name.size())));
    return name;
}

template <class T>
Field describeField(std::string_view name, const void* record, const T& member) {
    return {name, reinterpret_cast<const std::byte*>(&member) - static_cast<const std::byte*>(record),
            [](const void* field) { return Value(*static_cast<const T*>(field)); },
            [](void* field, const Value& value) { assign(*static_cast<T*>(field), value); },
            std::is_same_v<T, std::vector<std::string>>};
}

} // namespace detail

template <Record T>
RecordType describeRecord(std::string alias) {
    RecordType type{std::move(alias), sizeof(T), []() -> Ref<void> { return std::make_shared<T>(); }, {}};
    T sample;
    T::requireEveryField(sample);
    std::string_view names = T::FIELD_NAMES;
    sample.visitFields([&](const auto&... members) {
        type.fields = {detail::describeField(detail::takeName(names), &sample, members)...};
    });
    return type;
}

} // namespace kordane::amf
