#pragma once

#include <cmath>
#include <memory>
#include <type_traits>

#include <freetype/freetype.h>

namespace kordane {

/// Frees what a C library made with the function that it gives for that.
template <auto Free>
struct FreedBy {
    void operator()(auto* done) const { Free(done); }
};

template <class Pointer, auto Free>
using CHandle = std::unique_ptr<std::remove_pointer_t<Pointer>, FreedBy<Free>>;

/// An open face of a font, closed with its handle.
using FaceHandle = CHandle<FT_Face, FT_Done_Face>;

/// A colour picture is drawn this much smaller than its font's size, so that it stands as tall as an ideograph.
inline constexpr double PICTURE_SHARE = 0.85;

/// Pixels in FreeType's fixed point.
inline FT_F26Dot6 fixed(double pixels) {
    return std::lround(pixels * 64);
}

/// Reads a font piece by piece. FreeType itself would map the file, and the few hundred glyphs that the game uses lie
/// so far apart in it that most of its 20 MB would end up resident. None when it cannot be opened.
FT_Face openFace(FT_Library freetype, const char* path, int index);

/// A font of colour pictures at fixed sizes, which are scaled to the size wanted.
inline bool isPictureFont(FT_Face face) {
    return FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
}

/// Of a picture font: picks its smallest size that is not smaller than the one wanted, or else its largest, and gives
/// the scale from that to the one wanted.
double selectPictures(FT_Face face, double fontSize);

} // namespace kordane
