#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/amf/Packet.h"
#include "platform/amf/RecordType.h"
#include "platform/amf/Value.h"

/// AMF3 values and remoting packets to and from bytes. Every function may run on any thread and throws `Error` for
/// what is malformed, too large or too deep.
namespace kordane::amf {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Data that may be well-formed but is too large or too deep.
class LimitError : public Error {
public:
    using Error::Error;
};

inline constexpr size_t MAX_BYTES = size_t{16} << 20;
inline constexpr int MAX_DEPTH = 128;

/// Servers differ on whether the arguments of a call share their reference tables.
enum class References {
    FirstArgumentOnly, ///< reads the same either way
    AcrossArguments,
};

/// One AMF3 value that fills `bytes`.
Value decodeValue(std::string_view bytes, const AliasTable& aliases = {});
Packet decodePacket(std::string_view bytes, const AliasTable& aliases = {});

std::string encodeValue(const Value& value);
std::string encodePacket(const Packet& packet, References references = References::FirstArgumentOnly);

} // namespace kordane::amf
