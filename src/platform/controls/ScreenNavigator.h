#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/display/Node.h"

namespace kordane {

/// Shows one screen at a time. A screen that was on the way here slides in from the left, any other from the right.
class ScreenNavigator : public Node {
public:
    using Factory = std::function<Ref<Node>()>;

    /// Sent on a screen when it has come to rest in the navigator.
    static constexpr EventType<> TRANSITION_COMPLETE{"transitionComplete"};

    explicit ScreenNavigator(double slideWidth = 640) : _slideWidth(slideWidth) {}

    /// Of the changes to come; with 0 they are immediate. The first screen never slides.
    Seconds slideTime = 0.4s;

    /// A screen that is made for every visit and disposed when it is left.
    void addScreen(const std::string& id, Factory factory);
    /// A screen that is made on its first visit and kept.
    void addKeptScreen(const std::string& id, Factory factory);

    /// The screen already shown, and an unknown id, change nothing.
    void showScreen(const std::string& id);
    void showScreen(const std::string& id, bool fromLeft);

    const std::string& activeScreenId() const { return _activeId; }
    Node* activeScreen() const { return _active.get(); }
    bool isSliding() const { return _slide.active(); }

protected:
    void onDispose() override;

private:
    void finishSlide();

    double _slideWidth;
    std::map<std::string, Factory> _factories;
    std::vector<std::string> _trail;
    std::string _activeId;
    Ref<Node> _active;
    Ref<Node> _leaving;
    Handle _slide;
};

} // namespace kordane
