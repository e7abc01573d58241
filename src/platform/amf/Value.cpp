#include "platform/amf/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/amf/RecordType.h"

namespace kordane::amf {

namespace {

Number parseNumeral(std::string_view text) {
    Number number = unset;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end && std::isfinite(number) ? number : unset;
}

/// Of two members of one name the later holds.
template <class Members>
auto* findMember(Members& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto& each) { return each.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

struct Value::WeakValue {
    Value shell; ///< the value without its hold on the instance
    std::weak_ptr<void> instance;
};

Value::Value(std::string text) : Value(Kind::Text, std::make_shared<std::string>(std::move(text))) {}

Value::Value(std::vector<Value> items) : Value(std::make_shared<Array>(Array{std::move(items), {}})) {}

Value::Value(Ref<Array> array) : Value(Kind::Array, std::move(array)) {}

Value::Value(Ref<Object> object) : Value(Kind::Object, std::move(object)) {}

Value::Value(const RecordType& type, Ref<void> record)
    : _kind(record ? Kind::Record : Kind::Null), _type(&type), _shared(std::move(record)) {}

Value Value::map(std::initializer_list<Member> members) {
    auto object = std::make_shared<Object>();
    object->members = members;
    return Value(std::move(object));
}

Value Value::map() {
    return Value(std::make_shared<Object>());
}

Value Value::array(std::initializer_list<Value> items) {
    return Value(std::vector<Value>(items));
}

Value Value::undefined() {
    return {Kind::Undefined, nullptr};
}

Value Value::date(Number epochMs) {
    Value value(Kind::Date, std::make_shared<char>()); // a date is an instance that can be referred to
    value._number = epochMs;
    return value;
}

Value Value::bytes(std::string content) {
    return {Kind::Bytes, std::make_shared<std::string>(std::move(content))};
}

Value Value::cycleTo(const Value& container) {
    auto weak = std::make_shared<WeakValue>(WeakValue{container, container._shared});
    weak->shell._shared.reset();
    return {Kind::Cycle, std::move(weak)};
}

Value Value::wrapped() const {
    return isList() ? Value(Kind::WrappedArray, _shared) : Value();
}

Value Value::unwrapped() const {
    return isList() ? Value(Kind::Array, _shared) : Value();
}

Value Value::followed() const {
    if (_kind != Kind::Cycle) return *this;
    const auto& weak = *static_cast<const WeakValue*>(_shared.get());
    Value target = weak.shell;
    target._shared = weak.instance.lock();
    return target._shared ? target : Value();
}

std::string_view Value::content() const {
    if (_kind != Kind::Text && _kind != Kind::Bytes) return {};
    return *static_cast<const std::string*>(_shared.get());
}

const Array* Value::asArray() const {
    return isList() ? static_cast<const Array*>(_shared.get()) : nullptr;
}

const Object* Value::asObject() const {
    return _kind == Kind::Object ? static_cast<const Object*>(_shared.get()) : nullptr;
}

bool Value::isMap() const {
    return _kind == Kind::Object || (isList() && !asArray()->named.empty());
}

bool Value::truthy() const {
    if (_kind == Kind::Boolean || isNumber()) return isSet(_number) && _number != 0;
    return isText() ? !content().empty() : !isNull();
}

Number Value::toNumber() const {
    if (_kind == Kind::Boolean || isNumber()) return _number;
    return isText() ? parseNumeral(content()) : unset;
}

std::string Value::toText() const {
    if (isText()) return std::string(content());
    return isNumber() ? numberText(_number) : std::string();
}

Value Value::operator[](std::string_view key) const {
    if (const RecordType* type = recordType()) {
        const Field* field = type->field(key);
        return field ? field->get(instance()) : Value();
    }
    if (!isMap()) return {};
    const Member* member = findMember(isList() ? asArray()->named : asObject()->members, key);
    return member ? member->value : Value();
}

Value Value::operator[](size_t index) const {
    return index < size() ? asArray()->items[index] : Value();
}

size_t Value::size() const {
    return isList() ? asArray()->items.size() : 0;
}

std::vector<Value> Value::items() const {
    return isList() ? asArray()->items : std::vector<Value>();
}

std::vector<Number> Value::numbers() const {
    std::vector<Number> result;
    for (const Value& item : items()) result.push_back(item.toNumber());
    return result;
}

std::vector<std::string> Value::texts() const {
    std::vector<std::string> result;
    for (const Value& item : items()) result.push_back(item.toText());
    return result;
}

Value& Value::set(std::string_view key, Value value) {
    if (!isMap()) *this = map();
    auto& members = isList() ? static_cast<Array*>(instance())->named : static_cast<Object*>(instance())->members;
    if (Member* member = findMember(members, key)) {
        member->value = std::move(value);
    } else {
        members.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

} // namespace kordane::amf
