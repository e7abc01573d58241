#include <bit>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>

#include "platform/amf/Codec.h"
#include "platform/amf/Markers.h"

namespace kordane::amf {

namespace {

/// Writes one value or one body, with the reference tables that belong to it.
class Encoder {
public:
    explicit Encoder(std::string& out) : _out(out) {}

    void u8(uint8_t byte) { _out.push_back(static_cast<char>(byte)); }

    void u16(size_t number) {
        if (number > std::numeric_limits<uint16_t>::max()) throw LimitError("a name or list is too long for a packet");
        bigEndian(number, 2);
    }

    void shortText(std::string_view text) {
        u16(text.size());
        raw(text);
    }

    /// The value of a header or message, after its length.
    void body(const Value& value, Layout layout, References references) {
        std::string content;
        Encoder(content).laidOut(value, layout, references);
        bigEndian(content.size(), 4);
        raw(content);
    }

    void amf3(const Value& given) {
        const Value value = given.followed();
        const Nesting nesting(*this, value);
        switch (value.kind()) {
            case Kind::Null:
            case Kind::Cycle:
                return marker(Amf3::Null);
            case Kind::Undefined:
                return marker(Amf3::Undefined);
            case Kind::Boolean:
                return marker(value.truthy() ? Amf3::True : Amf3::False);
            case Kind::Integer:
                marker(Amf3::Integer);
                return u29(static_cast<uint32_t>(value.toInt()));
            case Kind::Double:
                marker(Amf3::Double);
                return f64(value.toNumber());
            case Kind::Text:
                marker(Amf3::Text);
                return amf3Text(value.content());
            case Kind::Date:
                if (referTo(Amf3::Date, value)) return;
                u29(INLINE_VALUE);
                return f64(value.toNumber());
            case Kind::Bytes:
                if (!referTo(Amf3::Bytes, value)) counted(value.content());
                return;
            case Kind::Array:
                return amf3Array(value);
            case Kind::WrappedArray:
                if (referTo(Amf3::Object, value)) return;
                amf3Traits({std::string(LIST_WRAPPER), EXTERNAL_TRAITS, {}});
                return amf3(value.unwrapped());
            case Kind::Object:
                if (!referTo(Amf3::Object, value)) amf3Object(*value.asObject());
                return;
            case Kind::Record:
                if (!referTo(Amf3::Object, value)) amf3Record(*value.recordType(), value.instance());
                return;
        }
    }

private:
    /// The class name, the flags and the names of the sealed members.
    using Traits = std::tuple<std::string, uint32_t, std::vector<std::string_view>>;
    /// The instances written so far, by address and kind. Holding them keeps their addresses from being used again.
    using Instances = std::map<std::pair<const void*, Kind>, std::pair<size_t, Value>>;

    class Nesting {
    public:
        Nesting(Encoder& encoder, const Value& value) : _depth(encoder._depth) {
            const bool container = value.isList() || value.isMap() || value.recordType();
            if (container && _depth >= MAX_DEPTH) throw LimitError("the value is nested too deeply");
            if (encoder._out.size() > MAX_BYTES) throw LimitError("the value is too large");
            ++_depth;
        }
        ~Nesting() { --_depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& _depth;
    };

    /// The slot of an instance that was written before; a new one takes the next slot.
    static std::optional<size_t> slotOf(Instances& instances, const Value& value) {
        const auto [entry, isNew] = instances.try_emplace({value.instance(), value.kind()}, instances.size(), value);
        return isNew ? std::nullopt : std::optional(entry->second.first);
    }

    void laidOut(const Value& value, Layout layout, References references) {
        if (layout == Layout::Amf0) return amf0(value);
        if (layout == Layout::Amf3) return switched(value);
        marker(Amf0::Array);
        bigEndian(value.size(), 4);
        const Nesting nesting(*this, value);
        for (const Value& argument : value.items()) {
            switched(argument);
            _usesReferences = references == References::AcrossArguments;
        }
    }

    void switched(const Value& value) {
        marker(Amf0::SwitchToAmf3);
        amf3(value);
    }

    void raw(std::string_view bytes) {
        if (_out.size() + bytes.size() > MAX_BYTES) throw LimitError("the value is too large");
        _out += bytes;
    }

    void bigEndian(uint64_t number, int size) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) u8(static_cast<uint8_t>(number >> shift));
    }

    void f64(double number) { bigEndian(std::bit_cast<uint64_t>(number), 8); }
    void marker(Amf0 type) { u8(static_cast<uint8_t>(type)); }
    void marker(Amf3 type) { u8(static_cast<uint8_t>(type)); }

    void u29(size_t wide) {
        const uint32_t number = wide & 0x1FFF'FFFF;
        const int lastBits = number >= 1U << 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || number >> shift) u8(static_cast<uint8_t>(number >> shift | 0x80));
        }
        u8(static_cast<uint8_t>(number & ((1U << lastBits) - 1)));
    }

    void counted(std::string_view bytes) {
        u29(bytes.size() << 1 | INLINE_VALUE);
        raw(bytes);
    }

    void amf3Text(std::string_view text) {
        if (_usesReferences && !text.empty()) {
            const auto [entry, isNew] = _texts.try_emplace(std::string(text), _texts.size());
            if (!isNew) return u29(entry->second << 1);
        }
        counted(text);
    }

    /// Writes the marker, and a reference if the instance was written before.
    bool referTo(Amf3 type, const Value& value) {
        marker(type);
        const auto slot = _usesReferences ? slotOf(_instances, value) : std::nullopt;
        if (slot) u29(*slot << 1);
        return slot.has_value();
    }

    void amf3Traits(const Traits& traits) {
        if (_usesReferences) {
            const auto [entry, isNew] = _traits.try_emplace(traits, _traits.size());
            if (!isNew) return u29(entry->second << 2 | INLINE_VALUE);
        }
        const auto& [className, flags, names] = traits;
        u29(names.size() << TRAIT_FLAG_BITS | flags | INLINE_TRAITS | INLINE_VALUE);
        amf3Text(className);
        for (const std::string_view name : names) amf3Text(name);
    }

    void amf3NamedMembers(std::span<const Member> members) {
        for (const Member& member : members) {
            if (member.name.empty()) throw Error("AMF3 has no member without a name");
            amf3Text(member.name);
            amf3(member.value);
        }
        amf3Text({});
    }

    void amf3Array(const Value& value) {
        if (referTo(Amf3::Array, value)) return;
        u29(value.size() << 1 | INLINE_VALUE);
        amf3NamedMembers(value.asArray()->named);
        for (const Value& item : value.asArray()->items) amf3(item);
    }

    void amf3Object(const Object& object) {
        const auto sealed = std::span(object.members).first(object.sealedCount);
        const auto added = std::span(object.members).subspan(object.sealedCount);
        const bool dynamic = object.dynamic || !added.empty();
        std::vector<std::string_view> names;
        for (const Member& member : sealed) names.emplace_back(member.name);
        amf3Traits({object.className, dynamic ? DYNAMIC_TRAITS : 0, std::move(names)});
        for (const Member& member : sealed) amf3(member.value);
        if (dynamic) amf3NamedMembers(added);
    }

    void amf3Record(const RecordType& type, const void* record) {
        std::vector<std::string_view> names;
        for (const Field& field : type.fields) names.push_back(field.name);
        amf3Traits({type.alias, 0, std::move(names)});
        for (const Field& field : type.fields) amf3(field.get(record));
    }

    void amf0(const Value& given) {
        const Value value = given.followed();
        switch (value.kind()) {
            case Kind::Null:
                return marker(Amf0::Null);
            case Kind::Undefined:
                return marker(Amf0::Undefined);
            case Kind::Boolean:
                marker(Amf0::Boolean);
                return u8(value.truthy());
            case Kind::Integer:
            case Kind::Double:
                marker(Amf0::Number);
                return f64(value.toNumber());
            case Kind::Date:
                marker(Amf0::Date);
                f64(value.toNumber());
                return u16(0);
            case Kind::Text:
                return amf0Text(value.content());
            case Kind::Array:
            case Kind::Object:
                return amf0Container(value);
            default:
                return switched(value);
        }
    }

    void amf0Text(std::string_view text) {
        const bool isLong = text.size() > std::numeric_limits<uint16_t>::max();
        marker(isLong ? Amf0::LongText : Amf0::Text);
        bigEndian(text.size(), isLong ? 4 : 2);
        raw(text);
    }

    void amf0Container(const Value& value) {
        const Array* array = value.asArray();
        if (array && !array->named.empty() && !array->items.empty()) return switched(value);
        const Nesting nesting(*this, value);
        if (const auto slot = slotOf(_amf0Instances, value)) {
            marker(Amf0::Reference);
            u16(*slot);
        } else if (!array) {
            const Object& object = *value.asObject();
            marker(object.className.empty() ? Amf0::Object : Amf0::TypedObject);
            if (!object.className.empty()) shortText(object.className);
            amf0Members(object.members);
        } else if (array->named.empty()) {
            marker(Amf0::Array);
            bigEndian(array->items.size(), 4);
            for (const Value& item : array->items) amf0(item);
        } else {
            marker(Amf0::NamedArray);
            bigEndian(array->named.size(), 4);
            amf0Members(array->named);
        }
    }

    void amf0Members(const std::vector<Member>& members) {
        for (const Member& member : members) {
            shortText(member.name);
            amf0(member.value);
        }
        shortText({});
        marker(Amf0::ObjectEnd);
    }

    std::string& _out;
    int _depth = 0;
    bool _usesReferences = true;
    std::unordered_map<std::string, size_t> _texts;
    std::map<Traits, size_t> _traits;
    Instances _instances;
    Instances _amf0Instances;
};

} // namespace

std::string encodeValue(const Value& value) {
    std::string bytes;
    Encoder(bytes).amf3(value);
    return bytes;
}

std::string encodePacket(const Packet& packet, References references) {
    std::string bytes;
    Encoder out(bytes);
    out.u16(packet.version);
    out.u16(packet.headers.size());
    for (const Header& header : packet.headers) {
        out.shortText(header.name);
        out.u8(header.mustUnderstand);
        out.body(header.value, header.layout, references);
    }
    out.u16(packet.messages.size());
    for (const Message& message : packet.messages) {
        out.shortText(message.target);
        out.shortText(message.response);
        out.body(message.body, message.layout, references);
    }
    return bytes;
}

} // namespace kordane::amf
