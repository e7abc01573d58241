/*
 * Draws a DrawList through SDL in two passes: the first uploads the pages that the batches need,
 * the second issues one geometry call for each batch that can be seen. Pages keep their own card
 * texture and a list of patches, which upload creates and empties on demand. After the drawing,
 * the sheets get their turn to prepare a blank page, and present shows the frame.
 */
#include "platform/display/Renderer.h"

#include <string_view>
#include <utility>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/display/Sheets.h"

namespace kordane {

struct GpuTexture {
    /// A page may outlive the window; the renderer must outlive its textures.
    std::shared_ptr<SDL_Renderer> renderer;
    // Declared after the renderer, so that it is destroyed before it.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
};

namespace {

SDL_Rect wholePixels(const Rect& rect) {
    const auto round = [](double value) { return static_cast<int>(std::lround(value)); };
    // Rounds the edges, not the size, so that neighbours meet: from 0.4 to 10.6 becomes 0 to 11,
    // and the next area starts at 11.
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.bottom()) - round(rect.y)};
}

} // namespace

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer) : _renderer(std::move(renderer)) {
    SDL_RendererInfo info{};
    // Only the OpenGL drivers have glFlush; with others _flush stays null and render skips it.
    if (_renderer && SDL_GetRendererInfo(native(), &info) == 0 && std::string_view(info.name).starts_with("opengl"))
        _flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

SDL_Texture* Renderer::upload(TexturePage& page) {
    // Its pictures go to the card on sheets of their own.
    if (page.spread()) return nullptr;
    if (!page._gpu) {
        // Set even if no texture follows, so a page that failed is reported once and afterwards
        // just gives null.
        page._gpu = std::make_shared<GpuTexture>();
        page._gpu->renderer = _renderer;
        if (page._patches.empty() && !page._path.empty()) {
            auto pixels = Bitmap::decode(page._path);
            // The page was measured from the file's header, and its texture has that size, so
            // pixels of another size are refused.
            if (pixels && pixels->width == page._width && pixels->height == page._height)
                page.paste(0, 0, std::move(*pixels));
        }
        // A page without a path starts blank and needs no patches; one whose file gave no pixels
        // gets no texture.
        if (!page._patches.empty() || page._path.empty()) {
            page._gpu->texture.reset(SDL_CreateTexture(native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                       page._width, page._height));
        }
        if (!page._gpu->texture) {
            reportProblem("the picture {} cannot be shown: {}", page._path, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(page._gpu->texture.get(), SDL_ScaleModeLinear);
    }

    SDL_Texture* texture = page._gpu->texture.get();
    // Taking the list empties it, so each patch goes to the card once.
    for (TexturePage::Patch& patch : std::exchange(page._patches, {})) {
        const bool unpacked = patch.coming != nullptr;
        const Bitmap& bitmap = patch.ready();
        if (unpacked && bitmap.pixels.empty()) reportProblem("a picture could not be unpacked for the card");
        const SDL_Rect area{patch.x, patch.y, bitmap.width, bitmap.height};
        if (texture && !bitmap.pixels.empty())
            SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * 4);
    }
    return texture;
}

void Renderer::render(const DrawList& list) {
    // The index table only grows and is kept between frames. With 12 indices it covers two quads,
    // so it goes on at vertex 8.
    for (auto first = static_cast<int>(_quadIndices.size() / 6 * 4); std::cmp_less(first, list.vertices.size());
         first += 4) {
        _quadIndices.insert(_quadIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    // Before anything is drawn: a change to a texture in use would have to wait for the card.
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.page) upload(*batch.page);
    }

    SDL_RenderSetClipRect(native(), nullptr);
    SDL_SetRenderDrawColor(native(), 0, 0, 0, 255);
    SDL_RenderClear(native());
    for (const DrawList::Batch& batch : list.batches) {
        // The first pass has emptied the patches, so this call merely looks the texture up.
        SDL_Texture* texture = batch.page ? upload(*batch.page) : nullptr;
        const SDL_Rect clip = wholePixels(batch.clip);
        // Without this test, a page that has no texture would be drawn as plain coloured quads.
        if ((batch.page && !texture) || SDL_RectEmpty(&clip)) continue;

        const SDL_BlendMode blend = batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // SDL takes the blend mode from the texture if there is one, else from the renderer.
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(native(), blend);
        SDL_RenderSetClipRect(native(), &clip);

        const Vertex& first = list.vertices[batch.firstVertex];
        const auto count = static_cast<int>(batch.vertexCount);
        // The pointers start at the batch's first vertex, so its indices count from 0 and one
        // table serves every batch. Eight vertices take 8 / 4 * 6 = 12 indices.
        SDL_RenderGeometryRaw(native(), texture, &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.rgba), sizeof(Vertex), &first.u, sizeof(Vertex),
                              count, _quadIndices.data(), count / 4 * 6, sizeof(int));
    }

    // The sheets' work between frames is done once the frame is on its way to the card, which draws it meanwhile.
    if (auto* sheets = Scope::find<Sheets>()) {
        // SDL queues its drawing; this passes the queue to the driver, and _flush then sends it on
        // to the card.
        SDL_RenderFlush(native());
        if (_flush) _flush();
        if (const auto blank = sheets->endFrame()) upload(*blank);
    }
}

void Renderer::present() {
    SDL_RenderPresent(native());
}

void Renderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    // Reading back even one pixel makes the processor wait until the drawing before it is done.
    SDL_RenderReadPixels(native(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Renderer::readPixels() {
    Bitmap bitmap;
    SDL_GetRendererOutputSize(native(), &bitmap.width, &bitmap.height);
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height) * 4);
    SDL_RenderReadPixels(native(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    // Every fourth byte is alpha. Blending may leave other values there, though the window shows
    // the picture as solid.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0xFF;
    return bitmap;
}

} // namespace kordane
