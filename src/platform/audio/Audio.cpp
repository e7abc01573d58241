#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace kordane {
namespace {

constexpr int MUSIC_CHANNEL = 0;
constexpr int CHANNELS = 24;

class SoundCard : public Audio, public std::enable_shared_from_this<SoundCard> {
public:
    SoundCard() {
        Mix_AllocateChannels(CHANNELS);
        Mix_ReserveChannels(MUSIC_CHANNEL + 1);
    }

    ~SoundCard() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<void> load(const std::string& file) override {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return nullptr;
        // The card stays open for as long as any of its sounds is held.
        return std::shared_ptr<Mix_Chunk>(chunk, [card = shared_from_this()](Mix_Chunk* done) { Mix_FreeChunk(done); });
    }

    void play(const Sound& sound) override {
        if (sound) Mix_PlayChannel(-1, chunkOf(sound), 0);
    }

    void playMusic(const Sound& tune, int loops) override {
        stopMusic();
        if (tune) Mix_PlayChannel(MUSIC_CHANNEL, chunkOf(tune), loops - 1);
    }

    void stopMusic() override { Mix_HaltChannel(MUSIC_CHANNEL); }

private:
    static Mix_Chunk* chunkOf(const Sound& sound) { return static_cast<Mix_Chunk*>(sound.samples.get()); }
};

} // namespace

std::shared_ptr<Audio> openSoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return std::make_shared<SoundCard>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_shared<Audio>();
}

} // namespace kordane
