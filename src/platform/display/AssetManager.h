#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Owner.h"
#include "platform/display/Texture.h"

namespace kordane {

/// A holder of named textures and sounds, filled from a queue of files of the installation folder. A picture with an
/// ".xml" of the same base name in the queue is an atlas and gives its sub-textures; any other file is named by its
/// base name. What cannot be loaded is reported and skipped.
class AssetManager : public Owner {
public:
    /// Whether an atlas goes to the graphics card whole, or picture by picture as they are drawn (`Sheets`).
    enum class Atlases : uint8_t { Whole, Spread };

    explicit AssetManager(Atlases atlases = Atlases::Whole) : _atlases(atlases) {}

    void enqueue(std::string path) { _queue.push_back(std::move(path)); }

    /// Loads what is queued, over the next frames. The last report, and only that one, is exactly 1.
    void loadQueue(Callback<double> progress = {});

    /// A name that it lacks is reported and gives an empty texture; the empty name just gives the empty texture.
    Texture getTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const { return _textures.contains(name); }
    /// The textures whose names begin with the prefix, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    void removeTexture(const std::string& name) { _textures.erase(name); }

    Sound getSound(std::string_view name) const;

    /// Forgets everything, also loads under way.
    void purge();

private:
    struct Run;

    void loadSounds(const std::shared_ptr<Run>& run, std::deque<std::string> paths);
    void addAtlas(const Texture& sheet, const std::string& descriptionPath);

    Atlases _atlases;
    std::vector<std::string> _queue;
    std::map<std::string, Texture, std::less<>> _textures;
    std::map<std::string, Sound, std::less<>> _sounds;
};

} // namespace kordane
