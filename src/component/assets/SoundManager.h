#pragma once

#include <string_view>

namespace kordane {

/// The sounds of the interface and the battle. Music is the root's affair.
class SoundManager {
public:
    /// Plays a sound of the interface holder once, unless sounds are switched off.
    static void playSound(std::string_view name);
};

} // namespace kordane
