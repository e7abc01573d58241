/*
 * Turns a queue of paths into textures and sounds that are found by name. loadQueue() empties the
 * queue, hands the pictures to PictureLoader and takes the sounds one after another through
 * loadSounds(); a picture with a description goes on to addAtlas(). Pictures and sounds share one
 * Run, which lives as long as a callback still holds it and turns finished steps into progress.
 * The getters read the same two maps that the callbacks fill, so a name is found only once its
 * file has arrived.
 */
#include "platform/display/AssetManager.h"

#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "platform/core/Installation.h"
#include "platform/core/Log.h"
#include "platform/display/Juggler.h"
#include "platform/display/PictureLoader.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sheets.h"

namespace kordane {

// Three pictures and two sounds make a total of 6, so the reports go 1/6, 2/6 and so on up to 6/6.
// Descriptions are not counted, as they are read along with their pictures.
struct AssetManager::Run {
    Callback<double> progress;
    int total = 0;
    int done = 0;

    void step() { progress(static_cast<double>(++done) / total); }
};

void AssetManager::loadQueue(Callback<double> progress) {
    std::map<std::string, std::string> descriptions;
    std::vector<std::string> pictures;
    std::deque<std::string> sounds;
    for (std::string& path : std::exchange(_queue, {})) {
        if (path.ends_with(".xml")) {
            // All paths are sorted before the first load starts, so a description may stand before
            // or after its picture in the queue.
            descriptions[baseName(path)] = path;
        } else if (path.ends_with(".mp3")) {
            sounds.push_back(std::move(path));
        } else {
            pictures.push_back(std::move(path));
        }
    }

    // One step more than there are files, so that an empty queue ends too.
    const auto run =
        std::make_shared<Run>(Run{std::move(progress), static_cast<int>(pictures.size() + sounds.size()) + 1});
    for (const std::string& path : pictures) {
        PictureLoader::ins().load(*this, path,
                                  [this, run, description = descriptions[baseName(path)]](const Texture& loaded) {
                                      if (loaded) {
                                          if (description.empty())
                                              _textures[loaded.name] = loaded;
                                          else
                                              addAtlas(loaded, description);
                                          // Now, behind the progress bar, rather than in the first frame that shows it.
                                          if (auto* renderer = Scope::find<Renderer>()) renderer->upload(*loaded.page);
                                      }
                                      // A picture that failed counts as well, or the progress
                                      // would never reach 1.
                                      run->step();
                                  });
    }
    loadSounds(run, std::move(sounds));
}

namespace {

/// A picture asked for is about to be drawn.
const Texture& soonDrawn(const Texture& texture) {
    if (texture.page && texture.page->spread()) Sheets::ins().ahead(*texture.page, texture.region);
    return texture;
}

} // namespace

Texture AssetManager::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end()) return soonDrawn(found->second);
    if (!name.empty()) reportProblem("there is no picture named {}", name);
    return {};
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<Texture> run;
    // The map is sorted by name, so the matches lie side by side. Names compare as text: walk10
    // comes before walk2.
    for (auto each = _textures.lower_bound(prefix); each != _textures.end() && each->first.starts_with(prefix);
         ++each) {
        run.push_back(soonDrawn(each->second));
    }
    if (run.empty()) reportProblem("there are no pictures named {}...", prefix);
    return run;
}

Sound AssetManager::getSound(std::string_view name) const {
    if (const auto found = _sounds.find(name); found != _sounds.end()) return found->second;
    reportProblem("there is no sound named {}", name);
    return {};
}

void AssetManager::purge() {
    // Callbacks still on their way would otherwise fill the cleared maps again. A run that is
    // cancelled here never gets to report 1.
    cancelAll();
    _queue.clear();
    _textures.clear();
    _sounds.clear();
}

void AssetManager::loadSounds(const std::shared_ptr<Run>& run, std::deque<std::string> paths) {
    // One sound to a frame: they are decoded on this thread.
    delayCall(*this, 0s, [this, run, paths = std::move(paths)]() mutable {
        if (!paths.empty()) {
            const std::string path = std::move(paths.front());
            paths.pop_front();
            const auto file = Installation::ins().resolve(path);
            if (auto samples = file ? Audio::ins().load(*file) : nullptr) {
                _sounds[baseName(path)] = {baseName(path), std::move(samples)};
            } else {
                reportProblem("the sound {} is missing or damaged", path);
            }
            // The next call is booked before the report, so that a purge() from within the
            // progress callback cancels it too.
            loadSounds(run, std::move(paths));
        }
        // The call that finds no paths left makes the one extra step: two sounds take three calls.
        run->step();
    });
}

void AssetManager::addAtlas(const Texture& sheet, const std::string& descriptionPath) {
    pugi::xml_document document;
    document.load_string(Installation::ins().read(descriptionPath).value_or("").c_str());
    // A file that could not be read has become an empty text, which lacks this node and so ends in
    // the same report.
    const pugi::xml_node atlas = document.child("TextureAtlas");
    if (!atlas) return reportProblem("the atlas description {} is missing or damaged", descriptionPath);

    std::vector<Rect> pictures;
    for (const pugi::xml_node entry : atlas.children("SubTexture")) {
        const auto number = [&](const char* key) { return entry.attribute(key).as_double(); };
        // An entry's own scale goes before that of the atlas; with neither it is 1.
        Texture texture{entry.attribute("name").value(),
                        sheet.page,
                        {number("x"), number("y"), number("width"), number("height")},
                        entry.attribute("scale").as_double(atlas.attribute("scale").as_double(1)),
                        {}};
        Insets& slice = texture.slice;
        // Numbers that are absent stay 0: "10 0 10" gives left 10, top 0, right 10 and bottom 0.
        std::istringstream(entry.attribute("slice").value()) >> slice.left >> slice.top >> slice.right >> slice.bottom;
        if (texture.scale > 0) _textures[texture.name] = texture;
        // An entry whose scale is not positive gets no name, yet its region is still among those
        // to spread.
        pictures.push_back(texture.region);
    }
    if (_atlases == Atlases::Spread) {
        if (auto pixels = sheet.page->takePixels()) Sheets::ins().spread(*sheet.page, std::move(*pixels), pictures);
    }
}

} // namespace kordane
