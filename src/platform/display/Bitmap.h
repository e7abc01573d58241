#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kordane {

/// Pixels in memory: four bytes each in the order red, green, blue, alpha; not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// What a picture file says of itself before its pixels. The content decides, never the file's ending.
    struct Header {
        int width = 0;
        int height = 0;
        double scale = 1; ///< pixels to a logical unit
    };

    static std::optional<Header> readHeader(const std::string& path);

    /// Safe to call on any thread.
    static std::optional<Bitmap> decode(const std::string& path);

    bool savePng(const std::string& path) const;

    uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    const uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

private:
    size_t offset(int x, int y) const { return static_cast<size_t>(y * width + x) * 4; }
};

} // namespace kordane
