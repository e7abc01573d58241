#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kordane {

inline std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

/// One file of samples/, or of the folder that AMF_SAMPLES names. Its README explains the notation.
inline nlohmann::ordered_json readSamples(const std::string& file) {
    const char* folder = std::getenv("AMF_SAMPLES"); // NOLINT(concurrency-mt-unsafe)
    return nlohmann::ordered_json::parse(
        std::ifstream(std::string(folder ? folder : KORDANE_AMF_SAMPLES) + "/" + file));
}

} // namespace kordane
