/*
 * Walks through a view of bytes from front to back. take() alone checks the length and moves on,
 * and the other reads build on it. Texts are views into the caller's bytes, which must outlive
 * them.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/amf/Codec.h"

namespace kordane::amf {

/// Reads the wire's primitives, big-endian, and never past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    size_t remaining() const { return _rest.size(); }

    // Reads from a copy, so this reader stays where it is.
    uint8_t peek() const { return ByteReader(*this).u8(); }

    std::string_view take(size_t count) {
        if (count > _rest.size()) throw Error("the data ends early");
        const std::string_view taken(_rest.data(), count);
        _rest.remove_prefix(count);
        return taken;
    }

    uint8_t u8() { return static_cast<uint8_t>(take(1).front()); }
    uint16_t u16() { return static_cast<uint16_t>(bigEndian(2)); }
    uint32_t u32() { return static_cast<uint32_t>(bigEndian(4)); }
    double f64() { return std::bit_cast<double>(bigEndian(8)); }
    std::string_view shortText() { return take(u16()); }

    /// Up to three bytes of seven bits, each saying whether more follow, then one of eight.
    uint32_t u29() {
        uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const uint8_t byte = u8();
            // The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80) return number;
        }
        return number << 8 | u8();
    }

    // Moves bit 28, the sign, to bit 31 and back: 0x1FFFFFFF becomes -1.
    int32_t i29() { return static_cast<int32_t>(u29() << 3) >> 3; }

private:
    uint64_t bigEndian(size_t size) {
        uint64_t number = 0;
        // Without the cast, a negative char would overwrite the higher bytes with ones.
        for (const char byte : take(size)) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    }

    std::string_view _rest;
};

} // namespace kordane::amf
