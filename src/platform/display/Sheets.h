#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace kordane {

struct SpreadAtlas;

/// The sheets of the graphics card that hold the interface's pictures drawn lately.
///
/// An atlas holds every picture of its kind, and a screen shows few of them, yet a texture of the card takes its whole
/// size in memory. So a spread atlas keeps each of its pictures compressed, and a picture goes onto a sheet only when
/// it is first drawn, beside the others drawn lately. A large picture gets a sheet of its own size, or half of a blank
/// one. The sheets stay within a limit: past it, the sheet drawn least lately goes, unless the frame being drawn
/// has drawn on it, and a new round of pages is announced (`PageRound`), so that whatever still holds its page lets go.
class Sheets {
public:
    static Sheets& ins() { return Scope::get<Sheets>(); }

    /// The limit of the sheets, in bytes of the card: the interface drawn on one screen fits several times over.
    static constexpr size_t MOST_BYTES = size_t{28} << 20;

    /// Where a `folder` is given, the atlases' packed pictures are kept in files there that nothing else can open and
    /// that go with the game, so that they take the system's memory only while it has room to spare; else they are
    /// kept in memory.
    explicit Sheets(size_t mostBytes = MOST_BYTES, std::filesystem::path folder = {});
    ~Sheets();
    Sheets(const Sheets&) = delete;
    Sheets& operator=(const Sheets&) = delete;

    /// Where a part of an atlas now lies: a page for the card, and its pixels there.
    struct Placed {
        std::shared_ptr<TexturePage> sheet;
        Rect pixels;
    };

    /// Keeps an atlas's pixels as one piece a picture, each picture given as its pixels in the atlas, and lets go of
    /// the atlas's own. A picture keeps the ring of pixels around it that filtering reaches.
    void spread(TexturePage& atlas, Bitmap pixels, const std::vector<Rect>& pictures);

    /// For a part of a spread atlas's picture. A part of no picture is placed nowhere.
    Placed place(TexturePage& atlas, const Rect& pixels);

    /// Of a picture that is about to be drawn, such as one that a view has just asked for: its pixels begin to be
    /// unpacked now, and are let go unless a frame soon draws it.
    void ahead(TexturePage& atlas, const Rect& pixels);

    /// Told before each frame is painted, whether or not it is then drawn.
    void beginFrame() { _drawsBeforeFrame = _draws; }

    /// Told by the renderer after each frame. It gives a blank sheet that the card is to make now, if any.
    std::shared_ptr<TexturePage> endFrame();

    /// The bytes of the sheets held, the blank one ahead among them.
    size_t bytesHeld() const { return _bytes; }

    struct Sheet;

private:
    class Unpacker;

    std::shared_ptr<Sheet> room(int width, int height, int& x, int& y);
    std::shared_ptr<Sheet> addSheet(int width, int height, bool shared);
    std::shared_ptr<Sheet> makeSheet(int width, int height, bool shared);
    /// Takes over the pieces of a packing that has ended.
    void settle(SpreadAtlas& spread);
    void settleReady();
    Unpacker& unpacker();

    size_t _mostBytes;
    std::filesystem::path _folder;
    /// Counts the pictures drawn, as the clock of when a sheet was drawn last.
    uint64_t _draws = 0;
    /// The count of pictures drawn when this frame began.
    uint64_t _drawsBeforeFrame = 0;
    std::vector<std::shared_ptr<Sheet>> _sheets;
    std::vector<std::weak_ptr<SpreadAtlas>> _packing;
    size_t _bytes = 0;
    /// A blank shared sheet, already on the card.
    std::shared_ptr<Sheet> _spare;
    /// Whether this frame put a picture on a sheet.
    bool _placedNew = false;
    int _quietFrames = 0;
    uint64_t _frames = 0;
    /// The pieces whose pixels are being unpacked ahead, each as its atlas and its place there.
    std::vector<std::pair<std::weak_ptr<SpreadAtlas>, size_t>> _early;
    std::unique_ptr<Unpacker> _unpacker;
};

} // namespace kordane
