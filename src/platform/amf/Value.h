#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Number.h"
#include "platform/core/Ref.h"

namespace kordane::amf {

struct Array;
struct Member;
struct Object;
struct RecordType;

/// A struct that travels under a class alias; see `AMF_FIELDS`.
template <class T>
concept Record = requires {
    T::recordType();
};

enum class Kind : uint8_t {
    Null,
    Undefined,
    Boolean,
    Integer, ///< fits the 29 bits of the wire
    Double,
    Date,
    Text,
    Bytes,
    Array,
    WrappedArray, ///< an array inside the list wrapper that Java servers send
    Object,       ///< a map, or an object of a class that has no alias
    Record,
    Cycle, ///< a reference to a value that contains this one; it holds nothing alive and reads as empty
};

/// Any value of the wire. Reading never fails: what is absent or of another kind reads as empty, so
/// `answer["userBase"].record<UserBase>()` needs one test, at the end. Copies share arrays, maps and records.
class Value {
public:
    // NOLINTBEGIN(google-explicit-constructor): values are written as plain C++
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto flag) : _kind(Kind::Boolean), _number(flag) {}
    Value(Number number) : _kind(Kind::Double), _number(number) {}
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::vector<Value> items);

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer integer) : Value(static_cast<Number>(integer)) {
        if (_number >= MIN_INTEGER && _number <= MAX_INTEGER) _kind = Kind::Integer;
    }

    /// Shares the record; none gives null.
    template <Record T>
    Value(const Ref<T>& record) : Value(T::recordType(), std::const_pointer_cast<std::remove_const_t<T>>(record)) {}

    /// Copies the record.
    template <Record T>
    Value(T record) : Value(std::make_shared<T>(std::move(record))) {}

    template <class T>
    Value(const std::vector<T>& items) : Value(std::vector<Value>(items.begin(), items.end())) {}
    // NOLINTEND(google-explicit-constructor)

    static Value map(std::initializer_list<Member> members);
    static Value map();
    static Value array(std::initializer_list<Value> items = {});

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null || _kind == Kind::Undefined || _kind == Kind::Cycle; }
    bool isNumber() const { return _kind == Kind::Integer || _kind == Kind::Double || _kind == Kind::Date; }
    bool isText() const { return _kind == Kind::Text; }
    bool isList() const { return _kind == Kind::Array || _kind == Kind::WrappedArray; }
    /// A map travels as an object or as an array with named entries.
    bool isMap() const;

    /// False for null, false, 0, NaN and the empty text.
    bool truthy() const;
    /// A flag counts as 0 or 1 and a numeral as its number; anything else is `unset`.
    Number toNumber() const;
    int toInt() const { return kordane::toInt(toNumber()); }
    /// A text as it is, a number in decimal; anything else is empty.
    std::string toText() const;

    /// An entry of a map or a field of a record.
    Value operator[](std::string_view key) const;
    Value operator[](size_t index) const;
    /// The length of a list.
    size_t size() const;
    std::vector<Value> items() const;
    std::vector<Number> numbers() const;
    std::vector<std::string> texts() const;

    template <Record T>
    Ref<T> record() const {
        return recordType() == &T::recordType() ? std::static_pointer_cast<T>(_shared) : nullptr;
    }

    /// The entries of a list that are records of this type; the result holds no null.
    template <Record T>
    RefList<T> list() const {
        RefList<T> records;
        records.reserve(size());
        for (size_t i = 0; i < size(); ++i) {
            if (auto entry = (*this)[i].record<T>()) records.push_back(std::move(entry));
        }
        return records;
    }

    /// Adds or replaces an entry of a map, for all who share it. Any other value becomes a map first.
    Value& set(std::string_view key, Value value);

    // What follows serves the codec.

    static constexpr int MIN_INTEGER = -(1 << 28);
    static constexpr int MAX_INTEGER = (1 << 28) - 1;

    explicit Value(Ref<Array> array);
    explicit Value(Ref<Object> object);
    Value(const RecordType& type, Ref<void> record);

    static Value undefined();
    static Value date(Number epochMs);
    static Value bytes(std::string content);
    static Value cycleTo(const Value& container);
    /// The same array inside the list wrapper, and without it.
    Value wrapped() const;
    Value unwrapped() const;

    /// What a cycle refers to, as long as that lives; any other value is itself.
    Value followed() const;
    /// Equal for two values that are one instance on the wire; null for those that have none.
    void* instance() const { return _shared.get(); }
    /// The content of a text or of bytes.
    std::string_view content() const;
    const Array* asArray() const;
    const Object* asObject() const;
    const RecordType* recordType() const { return _kind == Kind::Record ? _type : nullptr; }

private:
    struct WeakValue;

    Value(Kind kind, Ref<void> shared) : _kind(kind), _shared(std::move(shared)) {}

    Kind _kind = Kind::Null;
    union {
        Number _number = 0;
        const RecordType* _type;
    };
    Ref<void> _shared;
};

struct Member {
    std::string name;
    Value value;
};

struct Array {
    std::vector<Value> items;
    std::vector<Member> named;
};

struct Object {
    std::string className; ///< empty for a map
    std::vector<Member> members;
    size_t sealedCount = 0; ///< so many of the first members belong to the class
    bool dynamic = true;
};

} // namespace kordane::amf
