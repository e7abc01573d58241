#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Display.h"

namespace kordane {

class Window;

/// A headless device and a player's finger, eyes and ears. It holds the scope, plays frames on a manual clock, and
/// touches through the real hit test. Points are those of the game stage. Whatever is reported missing while it
/// lives (a picture, a sound, a text key) fails the test, unless the test takes it with `takeProblems`.
class StageDriver {
public:
    static constexpr Seconds FRAME{1.0 / 60};

    /// A text or a picture that can be seen, and the part of the stage in which it can.
    struct Sight {
        std::string what;
        Rect area;
        Ref<Node> node;
    };

    explicit StageDriver(Size screen = Display::DEFAULT_SCREEN, int64_t startMs = ManualClock::DEFAULT_START_MS);
    virtual ~StageDriver();

    void step(int frames = 1);
    void wait(Seconds time);
    /// Steps until the condition holds; false if it still does not after `limit`.
    bool waitUntil(const std::function<bool()>& condition, Seconds limit = 10s);
    /// Lets the clocks run on at once, as when the device has slept, and plays one frame.
    void skip(Seconds time);

    void press(Point point, int finger = 0);
    void moveTo(Point point, int finger = 0);
    void release(Point point, int finger = 0);
    void tap(Point point);
    void tap(double x, double y) { tap({x, y}); }
    void tap(const Node& node);
    /// Taps the topmost text that reads just so, or the topmost picture of that name. Fails the test without one.
    void tapText(const std::string& text);
    void tapPicture(const std::string& name);
    /// The finger rests before it lifts, so nothing coasts on.
    void drag(Point from, Point to);
    void wheel(Point point, double notches);

    void type(const std::string& text);
    void key(EditKey key);
    void backKey();

    /// In drawing order, also what lies under a popup.
    std::vector<Sight> textSights() const;
    std::vector<Sight> pictureSights() const;
    std::vector<std::string> texts() const;
    std::vector<std::string> pictures() const;
    /// All the texts in one line, for the message of a failed check.
    std::string describe() const;
    /// Whether any text on show holds this one.
    bool sees(const std::string& part) const;
    bool seesPicture(const std::string& name) const;

    /// The visible nodes of a class, in drawing order.
    template <class T>
    std::vector<Ref<T>> all() const {
        std::vector<Ref<T>> found;
        for (const Sight& sight : visibleNodes()) {
            if (auto node = std::dynamic_pointer_cast<T>(sight.node)) found.push_back(std::move(node));
        }
        return found;
    }

    /// The topmost of them, or none.
    template <class T>
    Ref<T> find() const {
        const auto found = all<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// The topmost visible node of that name, or none.
    Ref<Node> named(const std::string& name) const;

    /// The names of the sounds played since this was last asked.
    std::vector<std::string> takeSounds();
    /// The name of the tune that is playing, if any.
    std::string music() const;
    std::vector<std::string> takeProblems();

    /// Real pixels. The first call opens an offscreen window, which takes a moment.
    Bitmap screenshot();
    void saveScreenshot(const std::string& path);
    Window& window();

    ManualClock& clock() { return *_clock; }

protected:
    /// The clock has moved on, and the frame is about to be played.
    virtual void beforeFrame() {}

private:
    class Ears;

    std::vector<Sight> visibleNodes() const;
    void tapTopmost(const std::vector<Sight>& sights, const std::string& what);

    Scope _scope;
    ManualClock* _clock;
    Ears* _ears;
    std::unique_ptr<Window> _window;
};

} // namespace kordane
