#pragma once

#include <cstdint>
#include <string_view>

/// The type markers and flag bits of the two wire formats.
namespace kordane::amf {

enum class Amf0 : uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    Text = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    NamedArray = 0x08,
    ObjectEnd = 0x09,
    Array = 0x0A,
    Date = 0x0B,
    LongText = 0x0C,
    Unsupported = 0x0D,
    Xml = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

enum class Amf3 : uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    Text,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    Bytes,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

/// The low bits of the number that opens an AMF3 text or instance.
inline constexpr uint32_t INLINE_VALUE = 1;
inline constexpr uint32_t INLINE_TRAITS = 2;
inline constexpr uint32_t EXTERNAL_TRAITS = 4;
inline constexpr uint32_t DYNAMIC_TRAITS = 8;
inline constexpr int TRAIT_FLAG_BITS = 4;

/// The class under which Java servers send their lists. Its body is one array.
inline constexpr std::string_view LIST_WRAPPER = "flex.messaging.io.ArrayCollection";

} // namespace kordane::amf
