#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace kordane {

/// A loaded sound. An empty one plays nothing.
struct Sound {
    std::string name;
    std::shared_ptr<void> samples;

    explicit operator bool() const { return samples != nullptr; }
};

/// The device's sound: any number of effects at once, and one tune. As it stands it is a device without a sound card.
class Audio {
public:
    static Audio& ins() { return Scope::get<Audio>(); }
    virtual ~Audio() = default;

    /// The samples of an MP3 file; nothing when it is missing or damaged.
    virtual std::shared_ptr<void> load(const std::string& /*file*/) { return std::make_shared<char>(); }

    virtual void play(const Sound& /*sound*/) {}

    /// Plays a tune from its start, `loops` times over, in place of the one that was playing.
    virtual void playMusic(const Sound& /*tune*/, int /*loops*/) {}
    virtual void stopMusic() {}
};

/// The sound card, or silence where there is none.
std::shared_ptr<Audio> openSoundCard();

} // namespace kordane
