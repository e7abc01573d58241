#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Painter.h"
#include "platform/display/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace kordane {

/// Sets the allocator as the game needs it, before the first picture is decoded. Opening a window sets it too, so that
/// whatever draws the game's frames (the game, its benchmarks, its tests) draws them with the same memory.
void tuneAllocator();

/// The desktop window that stands for the device's screen. It may be resized; the screen keeps its shape inside.
class Window {
public:
    /// Opens a window for the scope's `Display`. Throws `std::runtime_error` where there is no display to show it on,
    /// unless it is meant to be `offscreen`.
    explicit Window(const std::string& title, bool offscreen = false);

    /// Runs frames until the application exits or the window is closed.
    void run();

    /// Draws the display without showing it yet.
    void render();
    const DrawList& lastFrame() const { return _frame; }
    Renderer& renderer() { return *_renderer; }

private:
    /// From the screen to a surface of that size.
    static Matrix fit(int width, int height);
    Matrix screenToWindow() const;

    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleKey(int key, bool control, bool repeated);
    void setActive(bool active);
    void followDevice();

    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<Renderer> _renderer;
    DrawList _frame;
    std::optional<Rect> _typingArea;
    bool _active = true;
};

} // namespace kordane
