/*
 * Reads picture files into RGBA bytes, writes such bytes as PNG, and finds a picture's size
 * without decoding it where it can. readHeader() walks the chunks of a PNG itself and falls back
 * on decode() for other content.
 */
#include "platform/display/Bitmap.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string_view>

#include <SDL_image.h>

namespace kordane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr uint32_t LARGEST_SIDE = 8192;

// The result has the full count even after a short read, with zeros at the end; the stream's state
// tells whether all was read.
std::string readBytes(std::istream& file, size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

uint32_t bigEndian(std::string_view bytes) {
    uint32_t value = 0;
    // The cast keeps a byte from 0x80 up from being sign-extended over the bits above it. The
    // bytes 00 00 01 00 give 256.
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// Walks the chunks that follow a PNG's signature, up to its pixels.
std::optional<Bitmap::Header> readPngHeader(std::istream& file) {
    constexpr uint32_t LARGEST_CHUNK_READ = 64;
    // The length is given because the zero that ends the keyword would otherwise end the view.
    constexpr std::string_view SCALE_KEYWORD{"scale\0", 6};

    Bitmap::Header header;
    for (std::string head; head = readBytes(file, 8), file;) {
        const uint32_t length = bigEndian(head);
        const std::string type = head.substr(4);
        if (type == "IDAT") return header.width > 0 && header.height > 0 ? std::optional(header) : std::nullopt;

        const std::string body = readBytes(file, std::min(length, LARGEST_CHUNK_READ));
        // Skips the rest of the chunk and its four-byte checksum: of 100 bytes 64 are read, then
        // 36 + 4 skipped.
        file.seekg(static_cast<std::streamoff>(length - body.size()) + 4, std::ios::cur);
        if (type == "IHDR" && body.size() >= 8) {
            if (std::max(bigEndian(body), bigEndian(body.substr(4))) > LARGEST_SIDE) break;
            header.width = static_cast<int>(bigEndian(body));
            header.height = static_cast<int>(bigEndian(body.substr(4)));
        } else if (type == "tEXt" && body.starts_with(SCALE_KEYWORD)) {
            // A text that is no number reads as 0 and leaves the scale as it was.
            if (const double scale = std::strtod(&body[SCALE_KEYWORD.size()], nullptr); scale > 0) header.scale = scale;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Bitmap::Header> Bitmap::readHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (readBytes(file, 8) == "\x89PNG\r\n\x1A\n") return readPngHeader(file);

    const auto other = decode(path);
    return other ? std::optional(Header{other->width, other->height}) : std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 hands the file over to IMG_Load_RW, which closes it also on failure.
    Surface surface(file ? IMG_Load_RW(file, 1) : nullptr, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    const auto* first = static_cast<const uint8_t*>(surface->pixels);
    return Bitmap{surface->w, surface->h, {first, first + ptrdiff_t{surface->pitch} * surface->h}};
}

bool Bitmap::savePng(const std::string& path) const {
    // SDL wants writable pixels and only borrows them, so the copy must outlive the surface.
    std::vector<uint8_t> copy = pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace kordane
