#pragma once

#include <cstddef>
#include <cstdint>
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
/// it is first drawn, beside the others drawn since the round began. Once a round's sheets hold more than a limit, a
/// round starts afresh with the pictures then drawn, and the sheets of the one before go as soon as nothing holds them.
/// A large picture gets a sheet of its own size.
class Sheets {
public:
    static Sheets& ins() { return Scope::get<Sheets>(); }

    /// The limit of a round, in bytes of the card.
    static constexpr size_t ROUND_BYTES = size_t{28} << 20;

    explicit Sheets(size_t roundBytes = ROUND_BYTES) : _roundBytes(roundBytes) {}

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

    /// The bytes of the sheets of this round.
    size_t bytesThisRound() const { return _bytes; }

private:
    struct Sheet;

    std::shared_ptr<TexturePage> room(int width, int height, int& x, int& y);
    void startRound();
    /// Takes over the pieces of a packing, waiting for it to end.
    void settle(SpreadAtlas& spread);
    void settleReady();

    size_t _roundBytes;
    uint64_t _round = 1;
    std::vector<std::shared_ptr<Sheet>> _sheets;
    std::vector<std::weak_ptr<SpreadAtlas>> _packing;
    size_t _bytes = 0;
};

} // namespace kordane
