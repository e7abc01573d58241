#pragma once

#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kordane {

/// Hands draw lists to the graphics card, one call for each batch.
class Renderer {
public:
    explicit Renderer(std::shared_ptr<SDL_Renderer> renderer);

    /// Brings the card's copy of a page up to date; nothing when the page's file is damaged.
    SDL_Texture* upload(TexturePage& page);

    /// Clears to black and draws.
    void render(const DrawList& list);
    void present();
    /// Waits until the card has drawn all it was given; for measuring.
    void finish();

    /// What has been rendered and not yet presented.
    Bitmap readPixels();

    SDL_Renderer* native() const { return _renderer.get(); }

private:
    std::shared_ptr<SDL_Renderer> _renderer;
    std::vector<int> _quadIndices;
    /// Starts the card on what it has been given, without waiting for it; none where the card is not driven by GL.
    void (*_flush)() = nullptr;
};

} // namespace kordane
