#include "platform/audio/Audio.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

namespace kordane {
namespace {

constexpr int CHANNELS = 24;
/// The game's sounds are made with one channel (`content/tools/sound.py`) and none is placed left or right, so the card
/// mixes one, which the system plays on every speaker. An effect is kept decoded in the card's form: in half the
/// memory that two channels would take.
constexpr int SPEAKERS = 1;
/// A longer file is a tune, which is decoded as it plays; decoded whole, each would take megabytes.
constexpr uintmax_t LARGEST_EFFECT_BYTES = 100'000;

class SoundCard : public Audio, public std::enable_shared_from_this<SoundCard> {
public:
    SoundCard() { Mix_AllocateChannels(CHANNELS); }

    ~SoundCard() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<void> load(const std::string& file) override {
        auto samples = std::make_shared<Samples>();
        samples->card = shared_from_this();
        if (std::error_code unknown; std::filesystem::file_size(file, unknown) > LARGEST_EFFECT_BYTES) {
            samples->tune.reset(Mix_LoadMUS(file.c_str()));
        } else {
            samples->effect.reset(Mix_LoadWAV(file.c_str()));
        }
        return samples->tune || samples->effect ? samples : nullptr;
    }

    void play(const Sound& sound) override {
        if (sound && samplesOf(sound).effect) Mix_PlayChannel(-1, samplesOf(sound).effect.get(), 0);
    }

    void playMusic(const Sound& tune, int loops) override {
        stopMusic();
        if (tune && samplesOf(tune).tune) Mix_PlayMusic(samplesOf(tune).tune.get(), loops);
    }

    void stopMusic() override { Mix_HaltMusic(); }

private:
    struct Samples {
        std::shared_ptr<SoundCard> card; ///< stays open for as long as any of its sounds is held
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect{nullptr, Mix_FreeChunk};
        std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> tune{nullptr, Mix_FreeMusic};
    };

    static const Samples& samplesOf(const Sound& sound) { return *static_cast<const Samples*>(sound.samples.get()); }
};

} // namespace

std::shared_ptr<Audio> openSoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, SPEAKERS, 1024) == 0) return std::make_shared<SoundCard>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_shared<Audio>();
}

} // namespace kordane
