#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Census.h"
#include "platform/display/Geometry.h"

namespace kordane {

/// One sheet of pixels for the graphics card: an atlas, a loose picture or a page of glyphs. The renderer takes the
/// pixels when it first needs them.
class TexturePage {
public:
    /// A file's pixels; it is decoded on first need unless `decoded` brings them along.
    TexturePage(std::string path, int width, int height, std::optional<Bitmap> decoded = {});

    /// A blank page that goes on being drawn into.
    TexturePage(int width, int height) : _width(width), _height(height) {}

    int width() const { return _width; }
    int height() const { return _height; }

    /// Of a blank page: puts pixels on it, with their top-left corner at (x, y). The rest of it stays undefined.
    void paste(int x, int y, Bitmap pixels) { _patches.push_back({x, y, std::move(pixels), {}}); }
    /// Pixels made when the card first needs this page, perhaps on another thread meanwhile. No pixels leave the place
    /// as it was.
    void paste(int x, int y, std::function<Bitmap()> coming) { _patches.push_back({x, y, {}, std::move(coming)}); }

    /// Its pixels, as the card would get them, which it no longer keeps; none if it has none or they cannot be read.
    std::optional<Bitmap> takePixels();

    /// Whether its pictures go to the card one by one, on `Sheets`, rather than as this page.
    bool spread() const { return _spread != nullptr; }

private:
    friend class Renderer;
    friend class Sheets;

    struct Patch {
        int x;
        int y;
        Bitmap pixels;
        std::function<Bitmap()> coming;

        const Bitmap& ready() {
            if (coming) pixels = std::exchange(coming, nullptr)();
            return pixels;
        }
    };

    std::string _path;
    int _width;
    int _height;
    std::vector<Patch> _patches; ///< what the card has yet to get
    std::shared_ptr<struct GpuTexture> _gpu;
    std::shared_ptr<struct SpreadAtlas> _spread;
    Census<TexturePage> _census;
};

class PageKeeper;

/// The caches that fill pages as they are drawn (the glyphs, the sheets of pictures) let a page go now and then, and it
/// lives on for as long as something holds it. Each time, a round begins, and before the next frame is painted every
/// `PageKeeper` lets go of the pages that it keeps, drawn or not, so that they are taken again when next drawn.
class PageRound {
public:
    static uint64_t current() { return Scope::get<PageRound>()._count; }
    static void next() { ++Scope::get<PageRound>()._count; }

    /// Once a round has begun since the last sweep, tells every keeper to let go.
    static void sweep();

private:
    friend class PageKeeper;
    struct Keepers {
        std::unordered_set<PageKeeper*> all;
    };

    uint64_t _count = 0;
    uint64_t _swept = 0;
    std::shared_ptr<Keepers> _keepers = std::make_shared<Keepers>();
};

/// A member of whatever keeps pages past a frame, such as a text's stamps or a flattened group's recording. It must
/// not make or end keepers when it lets go.
class PageKeeper {
public:
    explicit PageKeeper(std::function<void()> letGo);
    ~PageKeeper();
    PageKeeper(const PageKeeper&) = delete;
    PageKeeper& operator=(const PageKeeper&) = delete;

private:
    friend class PageRound;

    std::function<void()> _letGo;
    std::shared_ptr<PageRound::Keepers> _keepers;
};

/// A named picture: a region of a page. An empty one has no size and draws nothing.
struct Texture {
    std::string name;
    std::shared_ptr<TexturePage> page;
    Rect region;      ///< in pixels
    double scale = 1; ///< pixels to a logical unit
    Insets slice;     ///< the borders that keep their size when it is stretched, in logical units

    explicit operator bool() const { return page != nullptr; }
    double width() const { return region.width / scale; }
    double height() const { return region.height / scale; }

    /// The pixels of a part given in logical units.
    Rect pixelsOf(const Rect& part) const {
        return {region.x + part.x * scale, region.y + part.y * scale, part.width * scale, part.height * scale};
    }
};

} // namespace kordane
