#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/consts/ScreenConst.h"

namespace kordane {

/// The screens that "back" leads through, the home first. No id stands in it twice. The battle and the shop never
/// enter it, so going back from them also leaves the screen from which they were reached.
class ScreenHistory {
public:
    void visit(std::string_view id) {
        if (id == ScreenConst::SCREEN_FIGHT || id == ScreenConst::SCREEN_SHOP) return;
        if (id == ScreenConst::SCREEN_HOME) _screnIds.clear();
        std::erase(_screnIds, id);
        _screnIds.emplace_back(id);
    }

    /// The screen to show.
    const std::string& back() {
        if (_screnIds.size() > 1) _screnIds.pop_back();
        return _screnIds.back();
    }

private:
    std::vector<std::string> _screnIds{std::string(ScreenConst::SCREEN_HOME)};
};

} // namespace kordane
