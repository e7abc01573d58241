/*
 * Turns picture files into textures, decoding them on background threads or leaving that to the
 * first drawing. A call to load only queues a request; deliverReady must run regularly to hand
 * finished ones to their callbacks, while loadNow opens the picture at once. Both end in open,
 * which reuses a page that is still alive and otherwise makes one, remembered only through a weak
 * pointer.
 */
#include "platform/display/PictureLoader.h"

#include <algorithm>
#include <future>
#include <utility>

#include <SDL_image.h>

#include "platform/core/Installation.h"
#include "platform/core/Log.h"

namespace kordane {
namespace {

std::optional<Bitmap> decodeOnThisThread(const std::string& file) {
    auto pixels = Bitmap::decode(file);
    // SDL keeps an error text for each thread, and frees only those of its own threads.
    SDL_TLSCleanup();
    return pixels;
}

} // namespace

/// A decoding under way. Its thread touches nothing but the file.
struct PictureLoader::Decode {
    // Can be taken once; requests for the same path share it, and whoever opens the picture first
    // gets the pixels.
    std::future<std::optional<Bitmap>> pixels;

    bool ready() const {
        // A future already emptied by another request counts as ready, since waiting on it is not
        // allowed.
        return !pixels.valid() || pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
};

struct PictureLoader::Request : Binding {
    std::string path;
    std::function<void(const Texture&)> loaded;
    std::shared_ptr<Decode> decode;

    // Also frees whatever the callback has captured.
    void release() override { loaded = nullptr; }
};

PictureLoader::PictureLoader(Decoding decoding) : _decoding(decoding) {
    // SDL sets these up on first use, without a lock. Two decoding threads that probe the processor together can leave
    // it believing that there is no SSE2, after which no sound can be converted.
    SDL_HasSSE2();
    SDL_ClearError();
    IMG_Init(IMG_INIT_PNG);
}

Handle PictureLoader::load(Owner& owner, const std::string& path, std::function<void(const Texture&)> loaded) {
    auto request = std::make_shared<Request>();
    request->path = path;
    request->loaded = std::move(loaded);

    const auto file = Installation::ins().resolve(path);
    // A second request for a queued path shares its decoding. Where there is none, deliverReady
    // can serve the request at its next run.
    if (const auto same = std::ranges::find(_requests, path, &Request::path); same != _requests.end()) {
        request->decode = (*same)->decode;
    } else if (_decoding == Decoding::InBackground && file && !held(path)) {
        request->decode = std::make_shared<Decode>(Decode{std::async(std::launch::async, decodeOnThisThread, *file)});
    }
    _requests.push_back(request);
    return owner.adopt(request);
}

Texture PictureLoader::loadNow(const std::string& path) {
    const auto begun = std::ranges::find(_requests, path, &Request::path);
    return open(path, begun == _requests.end() ? nullptr : (*begun)->decode.get());
}

Texture PictureLoader::held(const std::string& path) const {
    const auto found = _held.find(path);
    auto page = found == _held.end() ? nullptr : found->second.page.lock();
    if (!page) return {};
    // Measured before page is moved into the texture.
    const Rect whole{0, 0, 1.0 * page->width(), 1.0 * page->height()};
    return {baseName(path), std::move(page), whole, found->second.scale, {}};
}

void PictureLoader::deliverReady() {
    // A copy, since callbacks may queue further requests.
    for (const auto& request : std::vector(_requests)) {
        // Cancelled requests wait here too: destroying the last future of a running std::async
        // blocks until its thread ends, which would hold up the frame.
        if (request->decode && !request->decode->ready()) continue;
        std::erase(_requests, request);
        if (!request->active()) continue;

        // Taken out before the cancelling, because release empties it.
        const auto loaded = std::move(request->loaded);
        request->cancel();
        loaded(open(request->path, request->decode.get()));
    }
}

Texture PictureLoader::open(const std::string& path, Decode* decode) {
    if (Texture texture = held(path)) return texture;

    const auto file = Installation::ins().resolve(path);
    const auto header = file ? Bitmap::readHeader(*file) : std::nullopt;
    // Taking the pixels from a spent future is not allowed; without them, the page is decoded when
    // it is uploaded.
    const bool decoded = decode && decode->pixels.valid();
    auto pixels = decoded ? decode->pixels.get() : std::nullopt;
    if (!header || (decoded && !pixels)) {
        reportProblem("the picture {} is missing or damaged", path);
        return {};
    }
    const auto page = std::make_shared<TexturePage>(*file, header->width, header->height, std::move(pixels));
    _held[path] = {page, header->scale};
    // The local page keeps the weak entry alive until the texture holds it.
    return held(path);
}

std::string baseName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is kept.
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

} // namespace kordane
