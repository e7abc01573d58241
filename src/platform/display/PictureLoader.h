#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Scope.h"
#include "platform/display/Texture.h"

namespace kordane {

/// Loads picture files of the installation folder. A file is held once, and only while something shows it. One that
/// is missing or damaged is reported and gives an empty texture.
class PictureLoader {
public:
    enum class Decoding {
        InBackground, ///< on other threads, so that frames go on
        WhenDrawn,    ///< every load ends on the next frame, whatever the machine; for tests
    };

    static PictureLoader& ins() { return Scope::get<PictureLoader>(); }

    explicit PictureLoader(Decoding decoding = Decoding::InBackground);

    /// Calls back on a later frame. The texture is named after the file, without folder and ending.
    Handle load(Owner& owner, const std::string& path, std::function<void(const Texture&)> loaded);

    /// For the few pictures without which there is nothing to show; it waits for a `load` of the same file that
    /// is under way, and is otherwise decoded when it is first drawn.
    Texture loadNow(const std::string& path);

    /// The picture if something already holds it, else an empty texture.
    Texture held(const std::string& path) const;

    void deliverReady();
    bool idle() const { return _requests.empty(); }

private:
    struct Decode;
    struct Request;
    struct Held {
        std::weak_ptr<TexturePage> page;
        double scale = 1;
    };

    Texture open(const std::string& path, Decode* decode);

    Decoding _decoding;
    std::vector<std::shared_ptr<Request>> _requests;
    std::map<std::string, Held> _held;
};

/// "assets/hero/kaede.atf" gives "kaede".
std::string baseName(const std::string& path);

} // namespace kordane
