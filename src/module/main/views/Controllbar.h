#pragma once

#include <functional>

#include "module/main/views/BouncingButton.h"

namespace kordane {

/// The six buttons at the bottom of every screen. Three of them bounce when there is news behind them.
class Controllbar : public Node {
public:
    static constexpr double HEIGHT = 88;

    Controllbar();

    /// Friend requests are waiting.
    void attenFriends();

private:
    Ref<BouncingButton> addButton(const char* textureKey, double left, std::function<void()> action);
    void openTrials();
    void openFriends();

    Ref<BouncingButton> _campaign;
    Ref<BouncingButton> _trials;
    Ref<BouncingButton> _friends;
};

} // namespace kordane
