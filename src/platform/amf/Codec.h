#pragma once

#include <cstdint>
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

/// What one decoding may unfold to. The defaults take whatever a game server sends; a server that decodes what any
/// caller sends bounds it more tightly.
struct Limits {
    size_t entries = SIZE_MAX;            ///< in one array, vector, dictionary or object
    size_t values = SIZE_MAX;             ///< in all, each reference counting what it stands for
    int depth = MAX_DEPTH;                ///< of containers
    size_t unfoldedBytes = 8 * MAX_BYTES; ///< about what the result takes in memory
};

/// Servers differ on whether the arguments of a call share their reference tables.
enum class References {
    FirstArgumentOnly, ///< reads the same either way
    AcrossArguments,
};

/// One AMF3 value that fills `bytes`.
Value decodeValue(std::string_view bytes, const AliasTable& aliases = {}, const Limits& limits = {});
Packet decodePacket(std::string_view bytes, const AliasTable& aliases = {}, const Limits& limits = {});

std::string encodeValue(const Value& value);
std::string encodePacket(const Packet& packet, References references = References::FirstArgumentOnly);

} // namespace kordane::amf
