/*
 * Opens a font through a stream that reads on demand and, for fonts of fixed-size pictures,
 * selects the size to draw from.
 */
#include "platform/text/FaceHandle.h"

#include <fstream>

namespace kordane {

FT_Face openFace(FT_Library freetype, const char* path, int index) {
    struct FontFile {
        FT_StreamRec stream{};
        std::ifstream bytes;
    };
    auto file = std::make_unique<FontFile>();
    file->bytes.open(path, std::ios::binary | std::ios::ate);
    if (!file->bytes) return nullptr;

    FT_StreamRec& stream = file->stream;
    stream.size = static_cast<unsigned long>(file->bytes.tellg());
    stream.read = [](FT_Stream from, unsigned long offset, unsigned char* into, unsigned long count) {
        std::ifstream& bytes = static_cast<FontFile*>(from->descriptor.pointer)->bytes;
        // FreeType asks for 0 bytes to test a seek and takes 0 as success. Each real read seeks
        // for itself.
        if (count == 0) return 0UL;
        // A read past the end leaves the stream in a failed state, and later reads would fail
        // without this.
        bytes.clear();
        bytes.seekg(static_cast<std::streamoff>(offset))
            .read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
        return static_cast<unsigned long>(bytes.gcount());
    };
    // FreeType closes the stream with the face, and also when it cannot open one.
    stream.close = [](FT_Stream done) { delete static_cast<FontFile*>(done->descriptor.pointer); };
    // From here FreeType holds the object, and `stream.close` deletes it, stream record included.
    stream.descriptor.pointer = file.release();

    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = &stream;
    FT_Face face = nullptr;
    FT_Open_Face(freetype, &source, index, &face);
    return face;
}

double selectPictures(FT_Face face, double fontSize) {
    const double pixelSize = fontSize * PICTURE_SHARE;
    // Needs at least one fixed size. With sizes of 20, 40 and 109 pixels and a font size of 30,
    // 25.5 is wanted: 20 gives way to 40, 109 does not replace it, and the scale is 1632 / 2560 =
    // 0.6375.
    int best = 0;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        const FT_Pos strike = face->available_sizes[i].y_ppem;
        const FT_Pos chosen = face->available_sizes[best].y_ppem;
        if ((strike >= fixed(pixelSize) && (chosen < fixed(pixelSize) || strike < chosen)) ||
            (chosen < fixed(pixelSize) && strike > chosen)) {
            best = i;
        }
    }
    FT_Select_Size(face, best);
    return pixelSize * 64 / static_cast<double>(face->available_sizes[best].y_ppem);
}

} // namespace kordane
