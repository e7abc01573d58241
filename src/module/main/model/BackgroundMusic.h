#pragma once

#include "platform/core/Owner.h"

namespace kordane {

/// Plays the home tune or the battle tune, unless music is switched off or the application is in the background.
class BackgroundMusic : public Owner {
public:
    BackgroundMusic();

    /// A change of tune starts the new one from its beginning.
    void setInBattle(bool inBattle);

private:
    void restart() const;

    bool _inBattle = false;
    bool _inBackground = false;
};

} // namespace kordane
