#include "platform/text/GlyphCutter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "platform/text/FaceHandle.h"

namespace kordane {
namespace {

constexpr double OUTLINE_PER_SIZE = 0.07;
/// The middle of a colour picture lies this far above the baseline, in sizes, where the middle of an ideograph lies.
constexpr double IDEOGRAPH_MIDDLE = 0.38;

double outlineWidth(double pixelSize) {
    return std::max(1.0, pixelSize * OUTLINE_PER_SIZE);
}

/// A glyph inside a clear margin. A grey glyph is white with its coverage as opacity, and its margin is white too, so
/// that filtering never darkens the glyph's rim; `rgba` gives the pixels of a coloured one.
Bitmap cellOf(int width, int height, const std::function<uint32_t(int x, int y)>& rgba) {
    constexpr int MARGIN = GlyphCutter::MARGIN;
    Bitmap cell{width + 2 * MARGIN, height + 2 * MARGIN, {}};
    cell.pixels.resize(static_cast<size_t>(cell.width) * static_cast<size_t>(cell.height) * 4, 0xFF);
    for (int y = -MARGIN; y < height + MARGIN; ++y) {
        uint8_t* pixel = cell.at(0, y + MARGIN);
        for (int x = -MARGIN; x < width + MARGIN; ++x, pixel += 4) {
            const uint32_t value = x >= 0 && x < width && y >= 0 && y < height ? rgba(x, y) : 0xFFFFFF00;
            for (int channel = 0; channel < 4; ++channel) pixel[channel] = (value >> (24 - 8 * channel)) & 0xFF;
        }
    }
    return cell;
}

Bitmap cellOf(const FT_Bitmap& glyph) {
    return cellOf(static_cast<int>(glyph.width), static_cast<int>(glyph.rows),
                  [&](int x, int y) { return 0xFFFFFF00U | glyph.buffer[y * glyph.pitch + x]; });
}

/// Pixels of a colour glyph, straight rather than premultiplied, four bytes each in the order red, green, blue, alpha.
struct ColourImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    uint8_t alpha(int x, int y) const { return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

/// Shrinks or grows a premultiplied blue-green-red-alpha bitmap by `scale`, each new pixel the average of the area that
/// it covers.
ColourImage resample(const FT_Bitmap& source, double scale) {
    ColourImage image{std::max(1, static_cast<int>(std::lround(source.width * scale))),
                      std::max(1, static_cast<int>(std::lround(source.rows * scale))),
                      {}};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    const auto span = [scale](int to, int limit) {
        return std::pair{to / scale, std::min<double>(limit, (to + 1) / scale)};
    };
    for (int y = 0; y < image.height; ++y) {
        const auto [top, bottom] = span(y, static_cast<int>(source.rows));
        for (int x = 0; x < image.width; ++x) {
            const auto [left, right] = span(x, static_cast<int>(source.width));
            std::array<double, 4> sum{};
            double area = 0;
            for (int sy = static_cast<int>(top); sy < bottom; ++sy) {
                const double high = std::min<double>(sy + 1, bottom) - std::max<double>(sy, top);
                for (int sx = static_cast<int>(left); sx < right; ++sx) {
                    const double weight = high * (std::min<double>(sx + 1, right) - std::max<double>(sx, left));
                    const uint8_t* bgra = source.buffer + sy * source.pitch + sx * 4;
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += weight * bgra[channel];
                    area += weight;
                }
            }
            uint8_t* rgba = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
            const double alpha = area > 0 ? sum[3] / area : 0;
            for (int channel = 0; channel < 3; ++channel) {
                rgba[2 - channel] =
                    alpha > 0 ? static_cast<uint8_t>(std::min(255.0, 255 * sum[channel] / sum[3])) : 0xFF;
            }
            rgba[3] = static_cast<uint8_t>(std::lround(alpha));
        }
    }
    return image;
}

/// The opacity of a picture grown by a disc of `radius` pixels on every side, as a grey glyph: each pixel takes the
/// largest opacity within the disc. The largest within each reach along a row is found first, a reach at a time.
std::function<uint32_t(int x, int y)> grown(const ColourImage& image, int radius) {
    const int width = image.width + 2 * radius;
    const int height = image.height + 2 * radius;
    // reaches[k] holds, for every pixel of the grown picture, the largest opacity within k pixels along its row.
    std::vector<std::vector<uint8_t>> reaches(static_cast<size_t>(radius) + 1,
                                              std::vector<uint8_t>(static_cast<size_t>(width) * height));
    const auto source = [&](int x, int y) -> uint8_t {
        x -= radius;
        y -= radius;
        return x >= 0 && y >= 0 && x < image.width && y < image.height ? image.alpha(x, y) : 0;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) reaches[0][static_cast<size_t>(y) * width + x] = source(x, y);
    }
    for (int k = 1; k <= radius; ++k) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t at = static_cast<size_t>(y) * width + x;
                reaches[k][at] = std::max({reaches[k - 1][at], source(x - k, y), source(x + k, y)});
            }
        }
    }
    return [reaches = std::move(reaches), width, height, radius](int x, int y) {
        uint8_t most = 0;
        for (int dy = -radius; dy <= radius; ++dy) {
            if (y + dy < 0 || y + dy >= height) continue;
            const auto reach = static_cast<size_t>(std::floor(std::sqrt(radius * radius - dy * dy + 0.5)));
            most = std::max(most, reaches[reach][static_cast<size_t>(y + dy) * width + x]);
        }
        return 0xFFFFFF00U | most;
    };
}

} // namespace

std::optional<GlyphCutter::Cut> GlyphCutter::cut(FT_Face face, uint32_t index, double pixelSize, bool outlined) const {
    if (!face) return std::nullopt;
    if (isPictureFont(face)) return cutPicture(face, index, pixelSize, outlined);

    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face, 0, fixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return std::nullopt;
    }
    if (FT_Stroker stroker = nullptr; outlined && FT_Stroker_New(_freetype, &stroker) == 0) {
        FT_Stroker_Set(stroker, fixed(outlineWidth(pixelSize)), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    const CHandle<FT_Glyph, FT_Done_Glyph> held(shape);
    if (!drawn) return std::nullopt;
    const auto& bitmap = *reinterpret_cast<FT_BitmapGlyph>(shape);
    return Cut{cellOf(bitmap.bitmap), {static_cast<double>(bitmap.left), static_cast<double>(bitmap.top)}, false};
}

/// A colour picture scaled to the size; its outline is its shape grown by the outline's width, in grey like the outline
/// of any other glyph.
std::optional<GlyphCutter::Cut> GlyphCutter::cutPicture(FT_Face face, uint32_t index, double pixelSize, bool outlined) {
    const double scale = selectPictures(face, pixelSize);
    if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return std::nullopt;
    }
    const ColourImage image = resample(face->glyph->bitmap, scale);
    const FT_Size_Metrics& metrics = face->size->metrics;
    const double middle = static_cast<double>(metrics.ascender + metrics.descender) / 128 * scale;
    const Point corner{face->glyph->bitmap_left * scale,
                       face->glyph->bitmap_top * scale + IDEOGRAPH_MIDDLE * pixelSize - middle};
    if (!outlined) {
        return Cut{cellOf(image.width, image.height,
                          [&](int x, int y) {
                              const uint8_t* rgba = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
                              return static_cast<uint32_t>(rgba[0]) << 24 | rgba[1] << 16 | rgba[2] << 8 | rgba[3];
                          }),
                   corner, true};
    }
    const int grow = static_cast<int>(std::ceil(outlineWidth(pixelSize)));
    return Cut{cellOf(image.width + 2 * grow, image.height + 2 * grow, grown(image, grow)),
               corner + Point{-1.0 * grow, 1.0 * grow}, false};
}

} // namespace kordane
