#include <cstdint>

#include "foundation/vos/VosMap.h"
#include "platform/amf/Codec.h"

namespace kordane {

namespace {

/// Any bytes give a packet or an error, and whatever the encoder writes, the decoder finds well-formed.
void fuzzPacket(std::string_view bytes) {
    std::string encoded;
    try {
        encoded = amf::encodePacket(amf::decodePacket(bytes, VosMap::ins()), amf::References::AcrossArguments);
    } catch (const amf::Error&) {
        return;
    }
    try {
        amf::decodePacket(encoded, VosMap::ins());
    } catch (const amf::LimitError&) {
        // Only the decoder counts the depth behind a reference, and a value written anew may lie deeper.
    }
}

} // namespace

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's entry point
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzPacket({reinterpret_cast<const char*>(data), size});
    return 0;
}

} // namespace kordane
