/*
 * Opens an SDL window with its renderer and runs the frame loop. Each pass advances the display,
 * applies what the Device asks for, paints if the window is active, waits out the frame and then
 * turns SDL's events into touches, keys and text. The matrix from `fit` links the display's fixed
 * screen size to the real window: painting uses it forwards, input uses its inverse.
 */
#include "platform/device/Window.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/device/Device.h"
#include "platform/display/Display.h"

namespace kordane {
namespace {

/// After a stall, animations go on from where they were rather than jump.
constexpr Seconds LONGEST_FRAME = 0.25s;
// Shorter than LONGEST_FRAME, so the slow frames of an inactive window are not normally cut short.
constexpr Seconds FRAME_WHILE_MINIMISED = 0.2s;
constexpr double SHARE_OF_DESKTOP = 0.92;
// Fingers are numbered from the next id up, so that none is taken for the mouse.
constexpr int MOUSE_TOUCH_ID = 0;

constexpr std::array<std::pair<SDL_Keycode, EditKey>, 9> EDIT_KEYS{{
    {SDLK_BACKSPACE, EditKey::Backspace},
    {SDLK_DELETE, EditKey::Delete},
    {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},
    {SDLK_HOME, EditKey::Home},
    {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},
    {SDLK_KP_ENTER, EditKey::Enter},
    {SDLK_TAB, EditKey::Tab},
}};

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

// Call it straight after the SDL call that failed, as SDL keeps only the latest error.
[[noreturn]] void refuseToOpen() {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

void startVideo(bool offscreen) {
    // Override priority beats a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Fingers are handled by their own events; mouse events made from them would count each touch
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Reached only when neither a hint nor the environment names a driver.
        const bool x11 = SDL_getenv("DISPLAY") != nullptr;
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        if (!x11 && !wayland) throw std::runtime_error("cannot open a window: there is no display");
        // SDL tries the names in order, so Wayland is used only if X11 fails.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) refuseToOpen();
}

} // namespace

void tuneAllocator() {
#ifdef __GLIBC__
    // Pictures come and go in blocks of megabytes. Left to itself, the allocator raises the size from which it maps a
    // block of its own to the largest block freed, after which such blocks come from its heap, and the holes that they
    // leave there are never given back: over a long play memory only grows. A fixed size keeps them mapped apart.
    constexpr int OWN_MAPPING_FROM = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
    // The threads that decode and unpack pictures share the main thread's heap rather than each keep one of its own.
    mallopt(M_ARENA_MAX, 1);
#endif
}

Window::Window(const std::string& title, bool offscreen) {
    tuneAllocator();
    startVideo(offscreen);

    const Size screen = Display::ins().screenSize();
    double zoom = 1;
    // The window is only ever shrunk, and only by height. Offscreen, or if the desktop's bounds
    // cannot be had, it keeps its full size.
    if (SDL_Rect desktop; std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" &&
                          SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < screen.height) {
        // A screen 1000 high on a desktop with 800 usable gets 800 * 0.92 / 1000 = 0.736, a window
        // 736 high.
        zoom = desktop.h * SHARE_OF_DESKTOP / screen.height;
    }
    // The deleter also undoes the start of video. A shared pointer runs it even for a null window,
    // so a failed creation shuts video down too.
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(screen.width * zoom),
                         whole(screen.height * zoom), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        [](SDL_Window* window) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        });
    SDL_Renderer* renderer = _window ? SDL_CreateRenderer(_window.get(), -1, 0) : nullptr;
    if (!renderer) refuseToOpen();

    // The renderer's deleter holds the window, which therefore outlives the renderer whoever lets
    // go of it last.
    _renderer = std::make_shared<Renderer>(
        std::shared_ptr<SDL_Renderer>(renderer, [window = _window](SDL_Renderer* done) { SDL_DestroyRenderer(done); }));
    Scope::provide<Renderer>(_renderer);
    // SDL may start with text input on; here it is wanted only while there is a typing area.
    SDL_StopTextInput();
}

void Window::run() {
    using Steady = std::chrono::steady_clock;
    Device& device = Device::ins();
    auto last = Steady::now();
    auto due = last;
    while (!device.exiting()) {
        const auto now = Steady::now();
        const Seconds passed = now - std::exchange(last, now);
        Display::ins().advance(std::min(passed, LONGEST_FRAME));
        followDevice();
        if (_active) {
            render();
            _renderer->present();
        }

        const Seconds frame = _active ? Seconds(1 / device.frameRate) : FRAME_WHILE_MINIMISED;
        // Counting from the last due time keeps rounding from adding up. With frames of 16.67 ms
        // and the last due at 100, the next is 116.67: at 110 the loop waits 7 ms, while at 130
        // due becomes 130 and the lost frames are not made up for.
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(frame), Steady::now());
        SDL_Delay(static_cast<Uint32>(
            std::max<int64_t>(0, std::chrono::round<std::chrono::milliseconds>(due - Steady::now()).count())));
        // Events are taken after the wait, so the next frame starts from the latest input. An exit
        // lets the rest of the queue be handled first.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    }
}

void Window::render() {
    int width = 0;
    int height = 0;
    // Measured in pixels, which on a high-density display can outnumber the window units that
    // input is given in.
    SDL_GetRendererOutputSize(_renderer->native(), &width, &height);
    Display::ins().paint(_frame, fit(width, height));
    _renderer->render(_frame);
}

Matrix Window::fit(int width, int height) {
    const Size screen = Display::ins().screenSize();
    // The smaller ratio shows the whole screen, centred: 500 by 1000 in a window of 1200 by 1000
    // gives scale 1 and an offset of 350, 0. The lower bound of 1 keeps the scale above zero, so
    // that the matrix can be inverted.
    const double scale = std::min(std::max(width, 1) / screen.width, std::max(height, 1) / screen.height);
    return Matrix::scaling(
        scale, {std::round((width - screen.width * scale) / 2), std::round((height - screen.height * scale) / 2)});
}

Matrix Window::screenToWindow() const {
    int width = 0;
    int height = 0;
    // Window units rather than pixels, to match mouse positions and the text input area.
    SDL_GetWindowSize(_window.get(), &width, &height);
    return fit(width, height);
}

void Window::handle(const SDL_Event& event) {
    Display& display = Display::ins();
    const auto onScreen = [this](double x, double y) { return screenToWindow().inverse().apply(Point{x, y}); };
    const auto mouse = [&](TouchPhase phase, int x, int y) { display.touch(MOUSE_TOUCH_ID, phase, onScreen(x, y)); };
    const auto finger = [&](TouchPhase phase) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window.get(), &width, &height);
        // SDL's finger ids have 64 bits. The low 24 plus one fit an int and stay above the mouse's
        // id.
        const int id = MOUSE_TOUCH_ID + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
        // SDL gives finger positions as shares of the window, from 0 to 1, hence the
        // multiplication.
        display.touch(id, phase, onScreen(double{event.tfinger.x} * width, double{event.tfinger.y} * height));
    };

    switch (event.type) {
        case SDL_QUIT:
            return Device::ins().exit();
        case SDL_WINDOWEVENT:
            return handleWindowEvent(event.window.event);
        case SDL_APP_DIDENTERBACKGROUND:
            return setActive(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return setActive(true);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended : TouchPhase::Began, event.button.x,
                         event.button.y);
        // Sent whether or not a button is down.
        case SDL_MOUSEMOTION:
            return mouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            // Both wheel axes become one amount, in which scrolling right counts against scrolling
            // up.
            return display.wheel(onScreen(event.wheel.mouseX, event.wheel.mouseY),
                                 event.wheel.preciseY - event.wheel.preciseX);
        case SDL_FINGERDOWN:
            return finger(TouchPhase::Began);
        case SDL_FINGERMOTION:
            return finger(TouchPhase::Moved);
        case SDL_FINGERUP:
            return finger(TouchPhase::Ended);
        case SDL_KEYDOWN:
            return handleKey(event.key.keysym.sym, (event.key.keysym.mod & KMOD_CTRL) != 0, event.key.repeat != 0);
        case SDL_TEXTINPUT:
            // Handlers run inside `dispatch`, so one that needs the text later must keep a copy.
            return Device::ins().dispatch(Device::TEXT_TYPED, event.text.text);
        case SDL_TEXTEDITING:
            return Device::ins().dispatch(Device::TEXT_COMPOSED, event.edit.text);
        default:
            return;
    }
}

void Window::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) setActive(false);
    // Maximised counts as well, since a minimised window can come back that way.
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN)
        setActive(true);
}

void Window::handleKey(int key, bool control, bool repeated) {
    Device& device = Device::ins();
    // Holding the key goes back only once: its repeats fall through to the table below, which does
    // not list it.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !repeated) return device.dispatch(Device::BACK_KEY);
    if (key == SDLK_v && control) {
        // SDL hands over the clipboard text as memory that the caller must free.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        return device.dispatch(Device::TEXT_TYPED, pasted.get());
    }
    for (const auto& [code, editKey] : EDIT_KEYS) {
        if (code == key) device.dispatch(Device::EDIT_KEY, editKey);
    }
}

void Window::setActive(bool active) {
    // Only a change is announced, so being both minimised and hidden sends a single DEACTIVATE.
    if (std::exchange(_active, active) != active)
        Device::ins().dispatch(active ? Device::ACTIVATE : Device::DEACTIVATE);
}

void Window::followDevice() {
    const Device& device = Device::ins();
    if (device.keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    // The new area is stored and compared with the old in one step, so SDL is called only on a
    // change.
    if (std::exchange(_typingArea, device.typingArea) == device.typingArea) return;
    if (!_typingArea) return SDL_StopTextInput();
    // SDL wants window coordinates here, to place the input method's list of candidates beside the
    // text.
    const Rect area = screenToWindow().apply(*_typingArea);
    const SDL_Rect candidates{whole(area.x), whole(area.y), whole(area.width), whole(area.height)};
    SDL_SetTextInputRect(&candidates);
    SDL_StartTextInput();
}

} // namespace kordane
