/*
 * Reads AMF bytes once from front to back into Values, either a single AMF3 value or a packet of
 * AMF0 bodies that may switch to AMF3. amf0() and amf3() read a marker and pass containers to
 * container(), which gives them a slot, reads their content by recursion and records what it cost.
 * Later references are resolved from the slots and charged as if the content stood there again. A
 * breach of a limit throws, so no partial result is returned. A Decoder serves one call.
 */
#include <algorithm>
#include <deque>
#include <utility>

#include "platform/amf/ByteReader.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Markers.h"

namespace kordane::amf {

namespace {

/// About what a shared instance costs beyond its content.
constexpr size_t INSTANCE_BYTES = 160;

class Decoder {
public:
    /// References let a few bytes stand for a great deal, so what they unfold to is bounded as well.
    Decoder(std::string_view bytes, const AliasTable& aliases, const Limits& limits)
        : _in(bytes), _aliases(aliases), _limits(limits), _budget(limits.unfoldedBytes) {
        if (bytes.size() > MAX_BYTES) throw LimitError("the data is too large");
    }

    Value wholeValue() {
        Value value = amf3();
        if (_in.remaining() > 0) throw Error("bytes follow the value");
        return value;
    }

    Packet packet() {
        Packet result;
        result.version = _in.u16();
        if (result.version > 3) throw Error("not a remoting packet");
        for (size_t count = _in.u16(); count > 0; --count) {
            Header& header = result.headers.emplace_back();
            header.name = _in.shortText();
            header.mustUnderstand = _in.u8() != 0;
            header.value = body(header.layout);
        }
        for (size_t count = _in.u16(); count > 0; --count) {
            Message& message = result.messages.emplace_back();
            message.target = _in.shortText();
            message.response = _in.shortText();
            message.body = body(message.layout);
        }
        return result;
    }

private:
    /// An entry of a table of instances.
    struct Slot {
        Value value;
        size_t weight = 0; ///< what it unfolds to
        int height = 0;    ///< the levels of containers that it consists of
        size_t values = 0; ///< inside it
        bool open = false;
    };
    using Slots = std::vector<Slot>;

    struct Text {
        std::string_view content;
        Value value; ///< made when the text is first used as a value rather than a name
    };

    struct Traits {
        std::string_view className;
        const RecordType* type = nullptr;
        bool dynamic = false;
        bool external = false;
        std::vector<std::string_view> names = {};
        std::vector<const Field*> fields = {}; ///< for a record, one for each name; null where it has no such field
    };

    Value body(Layout& layout) {
        _in.u32(); // the length, which servers also send as 0 or -1
        // Reference numbers start at zero in each body, so the tables must not carry over. The
        // budget and the count of values do carry over and bound the packet as a whole.
        _texts.clear();
        _traits.clear();
        _slots.clear();
        _amf0Slots.clear();
        _switches = 0;
        const auto marker = static_cast<Amf0>(_in.peek());
        Value value = amf0();
        // A list counts as arguments when each of its direct entries switched to AMF3: three
        // entries need three switches, and an empty list qualifies with none.
        const bool arguments = marker == Amf0::Array && _switches == value.size();
        layout = marker == Amf0::SwitchToAmf3 ? Layout::Amf3 : arguments ? Layout::Arguments : Layout::Amf0;
        return value;
    }

    void spend(size_t bytes) {
        if (bytes > _budget) throw LimitError("the data unfolds to too much");
        _budget -= bytes;
    }

    void countValues(size_t count = 1) {
        // Subtracting avoids an overflow: `_values` never exceeds the limit, while `_values +
        // count` could wrap round when the limit is SIZE_MAX.
        if (count > _limits.values - _values) throw LimitError("the data holds too many values");
        _values += count;
    }

    void countEntry(size_t& entriesSoFar) const {
        if (++entriesSoFar > _limits.entries) throw LimitError("a container holds too many entries");
    }

    /// Checks a declared count of entries before anything is allocated for them.
    size_t entries(size_t count, size_t bytesEach) {
        // Each entry takes at least one byte, so a count above the bytes left cannot be met. This
        // also keeps the product below from overflowing, as the input is at most 16 MiB.
        if (count > _in.remaining()) throw Error("the data ends early");
        if (count > _limits.entries) throw LimitError("a container holds too many entries");
        spend(count * bytesEach);
        return count;
    }

    std::string copy(std::string_view text) {
        spend(text.size());
        return std::string(text);
    }

    Value textValue(std::string_view text) {
        spend(INSTANCE_BYTES);
        return copy(text);
    }

    void reach(int depth) {
        if (depth > _limits.depth) throw LimitError("the data is nested too deeply");
        _deepest = std::max(_deepest, depth);
    }

    /// Gives a container its slot and reads its content with `fill`, which may also replace the container.
    template <class Fill>
    Value container(Slots& slots, Value value, Fill fill) {
        spend(INSTANCE_BYTES);
        // The slot is taken before the content is read, because references count containers in the
        // order in which they begin, the outer one before those inside it.
        const size_t index = slots.size();
        slots.push_back({.value = value, .open = true});
        const size_t budgetBefore = _budget;
        const size_t valuesBefore = _values;
        // An array inside an array, from depth 0: the inner one reaches 2 and, with `_depth` back
        // at 1, gets height 1; the outer one then gets 2 - 0 = 2.
        const int deepestOutside = std::exchange(_deepest, 0);
        reach(++_depth);
        fill(value);
        --_depth;
        // Looked up by index, since the content may have grown the vector and moved the slot. The
        // weight leaves out the INSTANCE_BYTES spent above, and the count of values leaves out the
        // container itself.
        slots[index] = {value, budgetBefore - _budget, _deepest - _depth, _values - valuesBefore, false};
        reach(deepestOutside);
        return value;
    }

    Value leaf(Value value) {
        spend(INSTANCE_BYTES);
        _slots.push_back({value, value.content().size()});
        return value;
    }

    /// Only finished instances are held strongly, so nothing can keep itself alive; and they count with their whole
    /// height and weight, so no web of references is deeper than a destructor, or larger than a reader, can walk.
    Value reference(const Slots& slots, size_t index) {
        if (index >= slots.size()) throw Error("a reference to an unknown instance");
        const Slot& slot = slots[index];
        // An open slot belongs to a container around this very place, so the reference closes a
        // cycle. Its weight is not known yet, and the link adds no depth.
        if (slot.open) {
            spend(INSTANCE_BYTES);
            return Value::cycleTo(slot.value);
        }
        // An instance of height 2 referred to at depth 3 reaches depth 5. Charging the weight each
        // time matters: where each array holds two references to the one before, the weight
        // doubles at every step, so 30 of them stand for over a billion values in a few hundred
        // bytes.
        reach(_depth + slot.height);
        spend(slot.weight);
        countValues(slot.values);
        return slot.value;
    }

    template <class Read>
    void fillItems(std::vector<Value>& items, size_t count, Read read) {
        items.reserve(entries(count, sizeof(Value)));
        while (items.size() < count) items.push_back(read());
    }

    void addMember(std::vector<Member>& members, std::string_view name, Value value) {
        spend(2 * sizeof(Member)); // a growing vector may hold twice what it uses
        members.push_back({copy(name), std::move(value)});
    }

    void setField(const Value& record, const Field* field, const Value& value) {
        // The record type has no field of this name. The value has been read by now, which keeps
        // the input in step, and is dropped.
        if (!field) return;
        spend(value.size() * (field->copiesTexts ? INSTANCE_BYTES : sizeof(Value)));
        field->set(record.instance(), value);
    }

    const RecordType* typeOf(std::string_view className) const {
        const auto found = _aliases.find(className);
        return found == _aliases.end() ? nullptr : found->second;
    }

    /// An object without members yet: a record where its class has an alias.
    Value blank(const Traits& traits) {
        if (traits.type) {
            spend(traits.type->size);
            return {*traits.type, traits.type->create()};
        }
        return Value(std::make_shared<Object>(Object{copy(traits.className), {}, traits.names.size(), traits.dynamic}));
    }

    // Names are not compared with earlier ones, so outside records a name that comes twice gives
    // two members, in the order of the wire.
    void put(const Value& target, std::string_view name, Value value) {
        if (const RecordType* type = target.recordType()) {
            setField(target, type->field(name), value);
        } else if (target.isList()) {
            addMember(static_cast<Array*>(target.instance())->named, name, std::move(value));
        } else {
            addMember(static_cast<Object*>(target.instance())->members, name, std::move(value));
        }
    }

    Value amf0() {
        countValues();
        switch (static_cast<Amf0>(_in.u8())) {
            case Amf0::Number:
                return _in.f64();
            case Amf0::Boolean:
                return _in.u8() != 0;
            case Amf0::Text:
                return textValue(_in.shortText());
            case Amf0::LongText:
            case Amf0::Xml:
                return textValue(_in.take(_in.u32()));
            case Amf0::Null:
                return {};
            case Amf0::Undefined:
            case Amf0::Unsupported:
                return Value::undefined();
            case Amf0::Reference:
                return reference(_amf0Slots, _in.u16());
            case Amf0::Object:
                return amf0Members(Value::map());
            case Amf0::TypedObject: {
                const std::string_view className = _in.shortText();
                return amf0Members(blank({className, typeOf(className), true}));
            }
            case Amf0::NamedArray:
                _in.u32(); // a count that nothing relies on
                return amf0Members(Value::array());
            case Amf0::Array: {
                const auto array = std::make_shared<Array>();
                return container(_amf0Slots, Value(array),
                                 [&](Value&) { fillItems(array->items, _in.u32(), [&] { return amf0(); }); });
            }
            case Amf0::Date: {
                const Number epochMs = _in.f64();
                _in.u16(); // the time zone, which is always UTC
                return Value::date(epochMs);
            }
            case Amf0::SwitchToAmf3:
                if (_depth == 1) ++_switches;
                return amf3();
            case Amf0::ObjectEnd:
                break;
        }
        throw Error("an unknown AMF0 marker");
    }

    Value amf0Members(Value blankValue) {
        return container(_amf0Slots, std::move(blankValue), [&](const Value& target) {
            size_t members = 0;
            for (;;) {
                const std::string_view name = _in.shortText();
                // An empty name ends the object only together with the end marker behind it;
                // otherwise it names a member. The peek leaves the marker unread, hence the u8()
                // after the loop.
                if (name.empty() && static_cast<Amf0>(_in.peek()) == Amf0::ObjectEnd) break;
                countEntry(members);
                put(target, name, amf0());
            }
            _in.u8();
        });
    }

    Value amf3() {
        countValues();
        const auto marker = static_cast<Amf3>(_in.u8());
        switch (marker) {
            case Amf3::Undefined:
                return Value::undefined();
            case Amf3::Null:
                return {};
            case Amf3::False:
                return false;
            case Amf3::True:
                return true;
            case Amf3::Integer:
                return _in.i29();
            case Amf3::Double:
                return _in.f64();
            case Amf3::Text: {
                Text& text = amf3Text();
                if (text.value.isNull()) {
                    text.value = textValue(text.content);
                } else {
                    // Later uses share the first instance but are charged for the content: ten
                    // uses of a text of 1,000 bytes cost 10,000 for content and INSTANCE_BYTES
                    // once.
                    spend(text.content.size());
                }
                return text.value;
            }
            default:
                return amf3Instance(marker);
        }
    }

    Value amf3Instance(Amf3 marker) {
        if (marker > Amf3::Dictionary) throw Error("an unknown AMF3 marker");
        const uint32_t header = _in.u29();
        // The low bit says whether the value follows: header 7 is an inline value with count 3,
        // header 6 a reference to slot 3. For an object the upper bits describe its traits
        // instead, so amf3Traits gets the whole header.
        const size_t count = header >> 1;
        if (!(header & INLINE_VALUE)) return reference(_slots, count);
        switch (marker) {
            case Amf3::Object:
                return amf3Object(amf3Traits(header));
            case Amf3::Array:
                return amf3Array(count);
            case Amf3::Date:
                return leaf(Value::date(_in.f64()));
            case Amf3::Bytes:
                return leaf(Value::bytes(copy(_in.take(count))));
            case Amf3::Xml:
            case Amf3::XmlDocument:
                return leaf(copy(_in.take(count)));
            case Amf3::Dictionary:
                return amf3Dictionary(count);
            default:
                return amf3Vector(marker, count);
        }
    }

    /// The result is good until the next text is read.
    Text& amf3Text() {
        const uint32_t header = _in.u29();
        const size_t count = header >> 1;
        if (!(header & INLINE_VALUE)) {
            if (count >= _texts.size()) throw Error("a reference to an unknown text");
            return _texts[count];
        }
        // An empty text is never entered in the table, so it has no reference number and must not
        // shift those of the others.
        if (count == 0) return _emptyText;
        spend(2 * sizeof(Text));
        return _texts.emplace_back(Text{_in.take(count), {}});
    }

    // Header 5 is an object with traits 1 from the table (5 >> 2). Header 0x23 brings its own
    // traits with two names (0x23 >> 4), neither dynamic nor external.
    const Traits& amf3Traits(uint32_t header) {
        if (!(header & INLINE_TRAITS)) {
            if (header >> 2 >= _traits.size()) throw Error("a reference to unknown traits");
            return _traits[header >> 2];
        }
        spend(sizeof(Traits));
        const std::string_view className = amf3Text().content;
        Traits& traits = _traits.emplace_back(
            Traits{className, typeOf(className), (header & DYNAMIC_TRAITS) != 0, (header & EXTERNAL_TRAITS) != 0});
        if (traits.external) {
            // Such a body carries no length, so one of an unknown layout could not be skipped. The
            // list wrapper is the one accepted, since its body is a single value.
            if (className != LIST_WRAPPER) throw Error("a class that writes its own body");
            return traits;
        }
        for (size_t count = entries(header >> TRAIT_FLAG_BITS, sizeof(Member)); count > 0; --count) {
            traits.names.push_back(amf3Text().content);
            if (traits.type) traits.fields.push_back(traits.type->field(traits.names.back()));
        }
        return traits;
    }

    Value amf3Object(const Traits& traits) {
        // The wrapper takes a slot before the list inside takes its own, which keeps later
        // reference numbers right, and is then replaced by what it wraps.
        if (traits.external) return container(_slots, {}, [&](Value& list) { list = amf3().wrapped(); });
        return container(_slots, blank(traits), [&](const Value& target) {
            if (traits.type) {
                // The values come without names, in the order of the traits. amf3() runs even
                // where `field` is null, or the next value would be read from the wrong place.
                for (const Field* field : traits.fields) setField(target, field, amf3());
            } else {
                for (const std::string_view name : traits.names) put(target, name, amf3());
            }
            if (traits.dynamic) amf3NamedMembers(target);
        });
    }

    void amf3NamedMembers(const Value& target) {
        size_t members = 0;
        for (auto name = amf3Text().content; !name.empty(); name = amf3Text().content) {
            countEntry(members);
            put(target, name, amf3());
        }
    }

    Value amf3Array(size_t count) {
        const auto array = std::make_shared<Array>();
        return container(_slots, Value(array), [&](const Value& target) {
            // Named members come first, even when there are none: the list of 1 and 2 is 05 01 04
            // 01 04 02 after its marker, where the first 01 is the empty name that ends them.
            amf3NamedMembers(target);
            fillItems(array->items, count, [&] { return amf3(); });
        });
    }

    Value amf3Vector(Amf3 marker, size_t count) {
        _in.u8();                                     // whether its length is fixed
        if (marker == Amf3::ObjectVector) amf3Text(); // the class of its entries
        const auto entry = [&]() -> Value {
            // Entries of an ObjectVector go through amf3(), which counts them; the others have no
            // marker and are counted here.
            if (marker != Amf3::ObjectVector) countValues();
            switch (marker) {
                case Amf3::IntVector:
                    return static_cast<int32_t>(_in.u32());
                case Amf3::UintVector:
                    return _in.u32();
                case Amf3::DoubleVector:
                    return _in.f64();
                default:
                    return amf3();
            }
        };
        const auto array = std::make_shared<Array>();
        return container(_slots, Value(array), [&](Value&) { fillItems(array->items, count, entry); });
    }

    Value amf3Dictionary(size_t count) {
        _in.u8(); // whether its keys are weak
        if (count > _limits.entries) throw LimitError("a container holds too many entries");
        return container(_slots, Value::map(), [&](const Value& target) {
            for (size_t i = 0; i < count; ++i) {
                // A key may be any AMF3 value. It is read in a statement of its own because it
                // precedes its value on the wire and the order of evaluating arguments is not
                // fixed.
                const std::string key = amf3().toText();
                put(target, key, amf3());
            }
        });
    }

    ByteReader _in;
    // Aliases and limits belong to the caller and must outlive the Decoder, which the functions
    // below ensure by using it within one expression.
    const AliasTable& _aliases;
    const Limits& _limits;
    size_t _budget;
    size_t _values = 0;
    int _depth = 0;
    int _deepest = 0;     ///< the greatest depth reached inside the innermost open container
    size_t _switches = 0; ///< how many entries of the body switched to AMF3
    Text _emptyText;
    std::vector<Text> _texts;
    std::deque<Traits> _traits; ///< stay in place while their object is read
    Slots _slots;
    Slots _amf0Slots;
};

} // namespace

Value decodeValue(std::string_view bytes, const AliasTable& aliases, const Limits& limits) {
    return Decoder(bytes, aliases, limits).wholeValue();
}

Packet decodePacket(std::string_view bytes, const AliasTable& aliases, const Limits& limits) {
    return Decoder(bytes, aliases, limits).packet();
}

} // namespace kordane::amf
