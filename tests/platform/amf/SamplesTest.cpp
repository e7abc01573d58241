/*
 * Runs the AMF codec against the JSON sample files. Well-formed samples are decoded, compared with
 * their notation, encoded and decoded once more, while malformed and truncated ones must throw
 * amf::Error. A Notation walks the expected JSON and the decoded value side by side, calls itself
 * for nested values and remembers instances by id, so that a reference is tested for identity and
 * not just for equal content. checkPacket gives each header and body a Notation of its own, which
 * keeps ids local to one value.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "foundation/vos/VosMap.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Samples.h"

namespace kordane {

namespace {

using Json = nlohmann::ordered_json;

/// Compares a decoded value with a sample's notation, instance for instance.
class Notation {
public:
    // The JSON type of the expected side picks the test. Null, booleans, strings, numbers and
    // arrays stand for themselves; an object, the type that remains, may carry the tags that
    // checkTagged reads.
    void check(const Json& expected, const amf::Value& given) {
        const amf::Value value = given.followed();
        if (expected.is_null()) {
            EXPECT_EQ(value.kind(), amf::Kind::Null);
        } else if (expected.is_boolean()) {
            EXPECT_EQ(value.kind(), amf::Kind::Boolean);
            EXPECT_EQ(value.truthy(), expected.get<bool>());
        } else if (expected.is_string()) {
            EXPECT_TRUE(value.isText());
            EXPECT_EQ(value.toText(), expected.get<std::string>());
        } else if (expected.is_number()) {
            EXPECT_TRUE(value.isNumber());
            EXPECT_EQ(value.toNumber(), expected.get<double>());
        } else if (expected.is_array()) {
            // A plain array has no named members, so it is checked against an empty object, and a
            // decoded array that does carry one fails.
            checkArray(Json::object(), expected, value);
        } else {
            checkTagged(expected, value);
        }
    }

private:
    // The first tag found decides, in the order below, and a tag that wraps another value hands it
    // back to check. An object with none of these tags falls through to checkObject, with or
    // without a $class.
    void checkTagged(const Json& expected, const amf::Value& value) {
        if (expected.contains("$amf3")) {
            check(expected["$amf3"], value);
        } else if (expected.contains("$id")) {
            // The instance is noted before its content is checked, so that a $ref inside the
            // content can point back to the object that holds it. In the other order, a cycle
            // would look up an id that is not yet in the map.
            _instances[expected["$id"]] = value.instance();
            check(expected["$value"], value);
        } else if (expected.contains("$ref")) {
            // Without this line, two values that both lack an instance would pass as equal null
            // pointers. Below, at() throws for an id that no $id has introduced earlier in the
            // walk.
            EXPECT_NE(value.instance(), nullptr);
            EXPECT_EQ(value.instance(), _instances.at(expected["$ref"]));
        } else if (expected.contains("$undefined")) {
            EXPECT_EQ(value.kind(), amf::Kind::Undefined);
        } else if (expected.contains("$double")) {
            checkDouble(expected["$double"], value);
        } else if (expected.contains("$date")) {
            EXPECT_EQ(value.kind(), amf::Kind::Date);
            EXPECT_EQ(value.toNumber(), expected["$date"].get<double>());
        } else if (expected.contains("$bytes")) {
            EXPECT_EQ(value.kind(), amf::Kind::Bytes);
            EXPECT_EQ(value.content(), fromHex(expected["$bytes"].get<std::string>()));
        } else if (expected.contains("$list")) {
            EXPECT_EQ(value.kind(), amf::Kind::WrappedArray);
            check(expected["$list"], value);
        } else if (expected.contains("$assoc")) {
            checkArray(expected["$assoc"], expected.value("$dense", Json::array()), value);
        } else {
            checkObject(expected, value);
        }
    }

    // JSON has no literal for NaN or infinity, so such a number comes as text that std::stod
    // reads, while others may come as plain numbers.
    static void checkDouble(const Json& expected, const amf::Value& value) {
        const double number = expected.is_string() ? std::stod(expected.get<std::string>()) : expected.get<double>();
        ASSERT_EQ(value.kind(), amf::Kind::Double);
        if (std::isnan(number)) {
            // NaN is unequal even to itself, so the comparison in the other branch would fail on a
            // right result.
            EXPECT_FALSE(isSet(value.toNumber()));
        } else {
            EXPECT_EQ(value.toNumber(), number);
            // -0.0 == 0.0 holds, so the sign bit is needed to tell the two zeros apart.
            EXPECT_EQ(std::signbit(value.toNumber()), std::signbit(number));
        }
    }

    void checkArray(const Json& named, const Json& dense, const amf::Value& value) {
        ASSERT_TRUE(value.isList());
        checkMembers(named, value.asArray()->named);
        // The assertion leaves this method when the sizes differ, before the loop could index past
        // the end of the value.
        ASSERT_EQ(value.size(), dense.size());
        for (size_t i = 0; i < dense.size(); ++i) check(dense[i], value[i]);
    }

    void checkObject(const Json& expected, const amf::Value& value) {
        const amf::Object* object = value.asObject();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->className, expected.value("$class", ""));
        // Without $class the JSON object is itself the list of members, and the class name must be
        // empty.
        if (!expected.contains("$class")) return checkMembers(expected, object->members);
        Json members = expected.value("$sealed", Json::object());
        // Sealed members come first and dynamic ones are appended, because checkMembers compares
        // by position and ordered_json keeps the order of insertion. For sealed a, b and dynamic
        // c, the object must list a, b, c.
        members.update(expected.value("$dynamic", Json::object()));
        checkMembers(members, object->members);
    }

    void checkMembers(const Json& expected, const std::vector<amf::Member>& members) {
        ASSERT_EQ(members.size(), expected.size());
        auto member = members.begin();
        for (const auto& entry : expected.items()) {
            EXPECT_EQ(member->name, entry.key());
            check(entry.value(), (member++)->value);
        }
    }

    // Addresses of decoded instances by their $id. They are compared but not dereferenced, and
    // mean something only while the decoded value under check is alive.
    std::map<std::string, const void*> _instances;
};

void checkPacket(const Json& expected, const amf::Packet& packet) {
    EXPECT_EQ(packet.version, expected["version"].get<int>());
    ASSERT_EQ(packet.headers.size(), expected["headers"].size());
    for (size_t i = 0; i < packet.headers.size(); ++i) {
        const Json& header = expected["headers"][i];
        EXPECT_EQ(packet.headers[i].name, header["name"].get<std::string>());
        EXPECT_EQ(packet.headers[i].mustUnderstand, header["mustUnderstand"].get<bool>());
        Notation().check(header["value"], packet.headers[i].value);
    }
    ASSERT_EQ(packet.messages.size(), expected["messages"].size());
    for (size_t i = 0; i < packet.messages.size(); ++i) {
        const Json& message = expected["messages"][i];
        EXPECT_EQ(packet.messages[i].target, message["target"].get<std::string>());
        EXPECT_EQ(packet.messages[i].response, message["response"].get<std::string>());
        Notation().check(message["body"], packet.messages[i].body);
    }
}

std::string bytesOf(const Json& sample) {
    return fromHex(sample["hex"].get<std::string>());
}

TEST(AmfSamples, ValuesDecodeAndEncode) {
    for (const Json& sample : readSamples("values.json")) {
        SCOPED_TRACE(sample["name"].dump());
        const amf::Value value = amf::decodeValue(bytesOf(sample));
        Notation().check(sample["value"], value);

        const std::string encoded = amf::encodeValue(value);
        // A canonical sample must encode to the very bytes it came from. The others may be written
        // differently and need only decode to the same value again, which the next check shows.
        if (sample["canonical"]) EXPECT_EQ(encoded, bytesOf(sample));
        Notation().check(sample["value"], amf::decodeValue(encoded));
        EXPECT_NO_THROW(amf::decodeValue(bytesOf(sample), VosMap::ins()));
    }
}

TEST(AmfSamples, PacketsDecodeAndEncode) {
    for (const Json& sample : readSamples("envelopes.json")) {
        SCOPED_TRACE(sample["name"].dump());
        const amf::Packet packet = amf::decodePacket(bytesOf(sample));
        checkPacket(sample["value"], packet);

        const std::string encoded = amf::encodePacket(packet, amf::References::AcrossArguments);
        if (sample["canonical"]) EXPECT_EQ(encoded, bytesOf(sample));
        checkPacket(sample["value"], amf::decodePacket(encoded));
    }
}

TEST(AmfSamples, MalformedDataIsRefused) {
    for (const Json& sample : readSamples("malformed.json")) {
        SCOPED_TRACE(sample["name"].dump());
        // The prefix of the name tells which decoder the bytes are meant for; samples without it
        // are whole packets.
        if (sample["name"].get<std::string>().starts_with("value/")) {
            EXPECT_THROW(amf::decodeValue(bytesOf(sample), VosMap::ins()), amf::Error);
        } else {
            EXPECT_THROW(amf::decodePacket(bytesOf(sample), VosMap::ins()), amf::Error);
        }
    }
}

TEST(AmfSamples, EveryTruncatedPacketIsRefused) {
    for (const Json& sample : readSamples("envelopes.json")) {
        const std::string bytes = bytesOf(sample);
        // Tries each proper prefix, from the empty one to the packet less its last byte, so a
        // decoder that took a missing tail for a regular end would fail here.
        for (size_t length = 0; length < bytes.size(); ++length) {
            EXPECT_THROW(amf::decodePacket(bytes.substr(0, length), VosMap::ins()), amf::Error)
                << sample["name"] << " cut to " << length;
        }
    }
}

} // namespace

} // namespace kordane
