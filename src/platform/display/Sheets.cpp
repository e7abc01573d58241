#include "platform/display/Sheets.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include "platform/core/Log.h"

namespace kordane {
namespace {

constexpr int SHEET_SIDE = 1024;
/// A picture wider or higher than this gets a sheet of its own, which wastes nothing, unless a sheet drawn on has room
/// for it.
constexpr int LARGE_SIDE = 512;
/// The interface's flat colours compress 6.6 times at this level, against 6 at the fast ones (0.7 MB less), and a
/// picture comes back as fast, at a gigabyte a second and more. Packing the largest atlas takes 0.2 s on one of the
/// packing threads, behind the loading bar and the login.
constexpr int PACKING_LEVEL = 9;
constexpr size_t PACKING_THREADS = 4;
/// The most bytes of pixels packed together.
constexpr size_t BAND_BYTES = size_t{128} << 10;
/// The threads that unpack the pictures that a frame first draws, while it goes on drawing.
constexpr size_t UNPACKING_THREADS = 3;
/// How many frames pixels unpacked ahead wait for their first drawing.
constexpr uint64_t EARLY_FRAMES = 3;
/// How many frames in a row put nothing new on the card before a blank sheet is made ahead: a sixth of a second.
constexpr int QUIET_FRAMES = 10;

size_t bytesOf(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

/// An atlas's packed bytes: in a file where one could be written, else in memory.
class PackedBlock {
public:
    PackedBlock(std::vector<uint8_t> bytes, const std::filesystem::path& folder) : _bytes(std::move(bytes)) {
        if (folder.empty() || _bytes.empty()) return;
        _file = openUnnamed(folder);
        if (_file < 0) return;
        for (size_t written = 0; written < _bytes.size();) {
            const ssize_t count = ::write(_file, &_bytes[written], _bytes.size() - written);
            if (count <= 0) {
                ::close(std::exchange(_file, -1));
                return;
            }
            written += static_cast<size_t>(count);
        }
        _bytes = std::vector<uint8_t>();
    }

    ~PackedBlock() {
        if (_file >= 0) ::close(_file);
    }

    PackedBlock(const PackedBlock&) = delete;
    PackedBlock& operator=(const PackedBlock&) = delete;

    /// The bytes from `offset`, read into `buffer` if they lie in the file; none if they cannot be read.
    std::span<const uint8_t> read(size_t offset, size_t size, std::vector<uint8_t>& buffer) const {
        if (_file < 0)
            return offset + size <= _bytes.size() ? std::span(&_bytes[offset], size) : std::span<const uint8_t>{};
        buffer.resize(size);
        for (size_t got = 0; got < size;) {
            const ssize_t count = ::pread(_file, &buffer[got], size - got, static_cast<off_t>(offset + got));
            if (count <= 0) return {};
            got += static_cast<size_t>(count);
        }
        return buffer;
    }

private:
    /// A file that has no name from the start, or loses it at once: nothing else can open it, and the system takes it
    /// back once the game lets go of it, even if the game ends abruptly.
    static int openUnnamed(const std::filesystem::path& folder) {
#ifdef O_TMPFILE
        if (const int file = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600); file >= 0) return file;
#endif
        std::string name = (folder / "packed-XXXXXX").string();
        const int file = ::mkstemp(name.data());
        if (file >= 0) ::unlink(name.c_str());
        return file;
    }

    std::vector<uint8_t> _bytes;
    int _file = -1;
};

} // namespace

/// The pictures of a spread atlas, each with the ring around it, and where each lies on a sheet, while it does.
struct SpreadAtlas {
    struct Band {
        int row;
        int rows;
        /// Where its bytes lie in the atlas's packed block.
        size_t offset;
        size_t size;
    };

    struct Piece {
        int x;
        int y;
        int width;
        int height;
        /// Its rows, top to bottom, packed apart so that a large picture is unpacked on several threads at once; none
        /// if it could not be packed.
        std::vector<Band> bands;
        std::weak_ptr<Sheets::Sheet> sheet;
        int sheetX = 0;
        int sheetY = 0;
        /// Its bands' pixels, unpacked ahead of its first drawing, and the frame in which they were asked for.
        std::vector<std::function<Bitmap()>> early;
        uint64_t earlyFrame = 0;

        template <class Unpacker>
        void beginUnpacking(Unpacker& unpacker, const std::shared_ptr<const PackedBlock>& block) {
            for (const Band& band : bands)
                early.push_back(unpacker.unpack(block, band.offset, band.size, width, band.rows));
        }
    };

    /// The pieces that overlap each square of this many pixels, so that a part finds its picture at once.
    static constexpr int CELL = 64;

    std::vector<Piece> pieces;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<uint32_t>> cells;
    bool strayReported = false;
    /// The atlas's pixels, while its pieces are being packed. The packing writes only the pieces' bands and the block.
    std::shared_ptr<const Bitmap> whole;
    /// Every band's bytes, one after another, kept until the atlas and every unpacking under way let go of them.
    std::shared_ptr<const PackedBlock> packed;
    /// Last, so that it is the first to go: it waits for the packing, which fills the pieces.
    std::future<void> packing;

    size_t cellOf(int column, int row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
    }

    /// The smallest piece that holds the whole of a part: pictures may overlap.
    Piece* pieceOf(const Rect& part) {
        constexpr double SLACK = 1e-6;
        const Point centre = part.centre();
        const int column = static_cast<int>(std::floor(centre.x / CELL));
        const int row = static_cast<int>(std::floor(centre.y / CELL));
        if (column < 0 || row < 0 || column >= columns || row >= rows) return nullptr;
        Piece* smallest = nullptr;
        for (const uint32_t index : cells[cellOf(column, row)]) {
            Piece& piece = pieces[index];
            const bool holds = part.x >= piece.x - SLACK && part.y >= piece.y - SLACK &&
                               part.right() <= piece.x + piece.width + SLACK &&
                               part.bottom() <= piece.y + piece.height + SLACK;
            if (holds && (!smallest || piece.width * piece.height < smallest->width * smallest->height))
                smallest = &piece;
        }
        return smallest;
    }
};

struct Sheets::Sheet {
    std::shared_ptr<TexturePage> page;
    /// Of a shared sheet: from left to right, where each step starts and how far down it is filled.
    std::vector<std::pair<int, int>> skyline;
    uint64_t lastDrawn = 0;

    size_t bytes() const { return bytesOf(page->width(), page->height()); }

    /// The place, lowest and then leftmost, where a box fits under the skyline.
    std::optional<std::pair<int, int>> fit(int width, int height) const {
        std::optional<std::pair<int, int>> best;
        for (size_t i = 0; i < skyline.size(); ++i) {
            const int x = skyline[i].first;
            if (x + width > SHEET_SIDE) break;
            int y = 0;
            for (size_t j = i; j < skyline.size() && skyline[j].first < x + width; ++j)
                y = std::max(y, skyline[j].second);
            if (y + height <= SHEET_SIDE && (!best || y < best->second)) best = {x, y};
        }
        return best;
    }

    void fill(int x, int y, int width, int height) {
        int beyond = 0;
        for (const auto& [start, depth] : skyline) {
            if (start <= x + width) beyond = depth;
        }
        std::erase_if(skyline, [&](const auto& step) { return step.first >= x && step.first <= x + width; });
        skyline.emplace_back(x, y + height);
        if (x + width < SHEET_SIDE) skyline.emplace_back(x + width, beyond);
        std::ranges::sort(skyline);
    }
};

namespace {

/// A piece's pixels, with the ring around it. Where the ring lies beyond the atlas, it repeats the edge, as the card
/// does at a texture's edge.
void cutOut(const Bitmap& pixels, const SpreadAtlas::Piece& piece, std::vector<uint8_t>& into) {
    into.resize(bytesOf(piece.width, piece.height));
    const int first = std::clamp(piece.x, 0, pixels.width - 1);
    const int end = std::clamp(piece.x + piece.width, first + 1, pixels.width);
    for (int row = 0; row < piece.height; ++row) {
        const int sourceRow = std::clamp(piece.y + row, 0, pixels.height - 1);
        uint8_t* line = &into[bytesOf(row * piece.width, 1)];
        std::memcpy(line + bytesOf(first - piece.x, 1), pixels.at(first, sourceRow), bytesOf(end - first, 1));
        for (int column = 0; column < first - piece.x; ++column)
            std::memcpy(line + bytesOf(column, 1), pixels.at(first, sourceRow), 4);
        for (int column = end - piece.x; column < piece.width; ++column)
            std::memcpy(line + bytesOf(column, 1), pixels.at(end - 1, sourceRow), 4);
    }
}

/// Packs pieces one after another, each band after the last, where a band's offset says.
class Packer {
public:
    Packer() : _context(ZSTD_createCCtx(), ZSTD_freeCCtx) {}

    std::vector<uint8_t> takePacked() { return std::exchange(_packed, {}); }

    void pack(const Bitmap& pixels, SpreadAtlas::Piece& piece) {
        cutOut(pixels, piece, _copy);
        const int bandRows = std::max(1, static_cast<int>(BAND_BYTES / bytesOf(piece.width, 1)));
        for (int row = 0; row < piece.height; row += bandRows) {
            const int rows = std::min(bandRows, piece.height - row);
            const size_t length = bytesOf(piece.width, rows);
            const size_t offset = _packed.size();
            _packed.resize(offset + ZSTD_compressBound(length));
            const size_t size = ZSTD_compressCCtx(_context.get(), &_packed[offset], _packed.size() - offset,
                                                  &_copy[bytesOf(piece.width, row)], length, PACKING_LEVEL);
            _packed.resize(ZSTD_isError(size) ? offset : offset + size);
            if (ZSTD_isError(size)) {
                piece.bands.clear();
                return;
            }
            piece.bands.push_back({row, rows, offset, size});
        }
    }

private:
    std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> _context;
    std::vector<uint8_t> _copy;
    std::vector<uint8_t> _packed;
};

} // namespace

/// Unpacks pictures on threads of its own, in the order asked, and ends once every picture asked for is unpacked.
class Sheets::Unpacker {
public:
    Unpacker() {
        for (size_t i = 0; i < UNPACKING_THREADS; ++i) _threads.emplace_back([this] { work(); });
    }

    ~Unpacker() {
        {
            const std::scoped_lock lock(_mutex);
            _ending = true;
        }
        _asked.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    /// Gives the pixels, or none if they cannot be unpacked. Asked for before a thread has begun on them, it unpacks
    /// them itself, rather than wait behind pictures asked for earlier.
    std::function<Bitmap()> unpack(std::shared_ptr<const PackedBlock> block, size_t offset, size_t size, int width,
                                   int height) {
        auto job = std::make_shared<Job>(std::move(block), offset, size, width, height);
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(job);
        }
        _asked.notify_one();
        return [job] { return job->taken.exchange(true) ? job->pixels.get() : job->unpackHere(); };
    }

    /// Lets go of something large on a thread of its own, since giving its memory back to the system takes a while.
    void letGo(std::shared_ptr<const void> large) {
        {
            const std::scoped_lock lock(_mutex);
            _goners.push_back(std::move(large));
        }
        _asked.notify_one();
    }

private:
    struct Job {
        Job(std::shared_ptr<const PackedBlock> block, size_t offset, size_t size, int width, int height)
            : block(std::move(block)),
              offset(offset),
              size(size),
              width(width),
              height(height),
              pixels(done.get_future()) {}

        Bitmap unpackHere() const {
            thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(),
                                                                                            ZSTD_freeDCtx);
            thread_local std::vector<uint8_t> read;
            const std::span<const uint8_t> packed = block->read(offset, size, read);
            if (packed.empty()) return {};
            Bitmap unpacked{width, height, std::vector<uint8_t>(bytesOf(width, height))};
            const size_t made = ZSTD_decompressDCtx(context.get(), unpacked.pixels.data(), unpacked.pixels.size(),
                                                    packed.data(), packed.size());
            if (ZSTD_isError(made) || made != unpacked.pixels.size()) return {};
            return unpacked;
        }

        std::shared_ptr<const PackedBlock> block;
        size_t offset;
        size_t size;
        int width;
        int height;
        /// Whether a thread has begun on it.
        std::atomic<bool> taken = false;
        std::promise<Bitmap> done;
        std::future<Bitmap> pixels;
    };

    void work() {
        while (true) {
            std::shared_ptr<Job> job;
            std::shared_ptr<const void> gone;
            {
                std::unique_lock lock(_mutex);
                _asked.wait(lock, [this] { return _ending || !_jobs.empty() || !_goners.empty(); });
                if (!_jobs.empty()) {
                    job = std::move(_jobs.front());
                    _jobs.pop_front();
                } else if (!_goners.empty()) {
                    gone = std::move(_goners.back());
                    _goners.pop_back();
                } else {
                    return;
                }
            }
            if (job && !job->taken.exchange(true)) job->done.set_value(job->unpackHere());
        }
    }

    std::mutex _mutex;
    std::condition_variable _asked;
    std::deque<std::shared_ptr<Job>> _jobs;
    std::vector<std::shared_ptr<const void>> _goners;
    bool _ending = false;
    std::vector<std::thread> _threads;
};

Sheets::Sheets(size_t mostBytes, std::filesystem::path folder) : _mostBytes(mostBytes), _folder(std::move(folder)) {}

Sheets::~Sheets() = default;

void Sheets::spread(TexturePage& atlas, Bitmap pixels, const std::vector<Rect>& pictures) {
    auto spread = std::make_shared<SpreadAtlas>();
    for (const Rect& picture : pictures) {
        const int x = static_cast<int>(std::lround(picture.x)) - 1;
        const int y = static_cast<int>(std::lround(picture.y)) - 1;
        const int width = static_cast<int>(std::lround(picture.width)) + 2;
        const int height = static_cast<int>(std::lround(picture.height)) + 2;
        if (width > 2 && height > 2) spread->pieces.push_back({x, y, width, height, {}, {}, 0, 0, {}, 0});
    }

    spread->columns = (atlas.width() + SpreadAtlas::CELL - 1) / SpreadAtlas::CELL;
    spread->rows = (atlas.height() + SpreadAtlas::CELL - 1) / SpreadAtlas::CELL;
    spread->cells.resize(spread->cellOf(0, spread->rows));
    for (uint32_t index = 0; index < spread->pieces.size(); ++index) {
        const SpreadAtlas::Piece& piece = spread->pieces[index];
        const int right = std::min(spread->columns - 1, (piece.x + piece.width - 1) / SpreadAtlas::CELL);
        const int bottom = std::min(spread->rows - 1, (piece.y + piece.height - 1) / SpreadAtlas::CELL);
        for (int row = std::max(0, piece.y / SpreadAtlas::CELL); row <= bottom; ++row) {
            for (int column = std::max(0, piece.x / SpreadAtlas::CELL); column <= right; ++column)
                spread->cells[spread->cellOf(column, row)].push_back(index);
        }
    }

    // Behind the frames. The pieces' bands are touched by nothing else until it is done, and the atlas waits for it
    // before it goes.
    spread->whole = std::make_shared<const Bitmap>(std::move(pixels));
    spread->packing = std::async(std::launch::async, [atlas = spread.get(), whole = spread->whole, folder = _folder] {
        const Bitmap& pixels = *whole;
        std::vector<SpreadAtlas::Piece>& pieces = atlas->pieces;
        std::vector<std::future<std::vector<uint8_t>>> parts;
        for (size_t part = 0; part < PACKING_THREADS; ++part) {
            parts.push_back(std::async(std::launch::async, [&pieces, &pixels, part] {
                Packer packer;
                for (size_t i = part; i < pieces.size(); i += PACKING_THREADS) packer.pack(pixels, pieces[i]);
                return packer.takePacked();
            }));
        }
        // One block for the whole atlas, large enough that the system maps it apart.
        std::vector<uint8_t> block;
        std::vector<size_t> starts;
        for (auto& each : parts) {
            const std::vector<uint8_t> packed = each.get();
            starts.push_back(block.size());
            block.insert(block.end(), packed.begin(), packed.end());
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (SpreadAtlas::Band& band : pieces[i].bands) band.offset += starts[i % PACKING_THREADS];
        }
        atlas->packed = std::make_shared<const PackedBlock>(std::move(block), folder);
    });
    atlas._patches.clear();
    _packing.push_back(spread);
    atlas._spread = std::move(spread);
}

void Sheets::settle(SpreadAtlas& spread) {
    spread.packing.get();
    unpacker().letGo(std::move(spread.whole));
    std::erase_if(_packing, [&spread](const auto& each) { return each.expired() || each.lock().get() == &spread; });
}

void Sheets::settleReady() {
    for (const auto& each : std::vector(_packing)) {
        const auto spread = each.lock();
        if (!spread) {
            std::erase_if(_packing, [](const auto& gone) { return gone.expired(); });
        } else if (spread->packing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            settle(*spread);
        }
    }
}

void Sheets::ahead(TexturePage& atlas, const Rect& pixels) {
    SpreadAtlas* spread = atlas._spread.get();
    if (!spread ||
        (spread->packing.valid() && spread->packing.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return;
    if (spread->packing.valid()) settle(*spread);
    SpreadAtlas::Piece* piece = spread->pieceOf(pixels);
    if (!piece || piece->bands.empty() || !piece->sheet.expired() || !piece->early.empty()) return;
    piece->beginUnpacking(unpacker(), spread->packed);
    piece->earlyFrame = _frames;
    _early.emplace_back(atlas._spread, static_cast<size_t>(piece - spread->pieces.data()));
}

Sheets::Unpacker& Sheets::unpacker() {
    if (!_unpacker) _unpacker = std::make_unique<Unpacker>();
    return *_unpacker;
}

std::shared_ptr<TexturePage> Sheets::endFrame() {
    ++_frames;
    // Pixels unpacked ahead for a picture that no frame drew soon after are let go.
    std::erase_if(_early, [this](const auto& each) {
        const auto spread = each.first.lock();
        if (!spread) return true;
        SpreadAtlas::Piece& piece = spread->pieces[each.second];
        if (piece.early.empty()) return true;
        if (piece.earlyFrame + EARLY_FRAMES > _frames) return false;
        piece.early.clear();
        return true;
    });

    // A blank sheet is made ahead once the screen has settled, so that the pictures of the next screen find room
    // ready and their frame makes none.
    _quietFrames = std::exchange(_placedNew, false) ? 0 : _quietFrames + 1;
    if (_quietFrames < QUIET_FRAMES || _spare || _sheets.empty() ||
        _bytes + bytesOf(SHEET_SIDE, SHEET_SIDE) > _mostBytes)
        return nullptr;
    _spare = makeSheet(SHEET_SIDE, SHEET_SIDE, true);
    return _spare->page;
}

Sheets::Placed Sheets::place(TexturePage& atlas, const Rect& pixels) {
    if (!_packing.empty()) settleReady();
    SpreadAtlas* spread = atlas._spread.get();
    SpreadAtlas::Piece* piece = spread ? spread->pieceOf(pixels) : nullptr;
    if (!piece) {
        if (spread && !std::exchange(spread->strayReported, true))
            reportProblem("a part of {} lies in none of its pictures", atlas._path);
        return {};
    }

    std::shared_ptr<Sheet> sheet = piece->sheet.lock();
    if (!sheet) {
        const bool packing = spread->packing.valid();
        if (!packing && piece->bands.empty()) {
            reportProblem("a picture of {} cannot be unpacked", atlas._path);
            return {};
        }
        sheet = room(piece->width, piece->height, piece->sheetX, piece->sheetY);
        if (packing) {
            // Its atlas is still being packed, so it is cut from the atlas's pixels.
            Bitmap cut{piece->width, piece->height, {}};
            cutOut(*spread->whole, *piece, cut.pixels);
            sheet->page->paste(piece->sheetX, piece->sheetY, std::move(cut));
        } else {
            // Its place is known at once; its pixels are unpacked while the frame goes on, if that has not begun
            // already, and the card waits for them only when it gets the sheet.
            if (piece->early.empty()) piece->beginUnpacking(unpacker(), spread->packed);
            for (size_t i = 0; i < piece->bands.size(); ++i)
                sheet->page->paste(piece->sheetX, piece->sheetY + piece->bands[i].row, std::move(piece->early[i]));
            piece->early.clear();
        }
        piece->sheet = sheet;
        _placedNew = true;
    }
    sheet->lastDrawn = ++_draws;
    return {sheet->page,
            {pixels.x - piece->x + piece->sheetX, pixels.y - piece->y + piece->sheetY, pixels.width, pixels.height}};
}

std::shared_ptr<Sheets::Sheet> Sheets::room(int width, int height, int& x, int& y) {
    x = y = 0;
    for (const auto& sheet : _sheets) {
        if (sheet->skyline.empty()) continue;
        if (const auto place = sheet->fit(width, height)) {
            std::tie(x, y) = *place;
            sheet->fill(x, y, width, height);
            return sheet;
        }
    }
    // A large picture takes a sheet of its own, unless one already drawn on has room, or it leaves at least half of
    // the blank sheet ahead to the others: then the card makes nothing in its frame. A larger one would leave only
    // strips, which the others fill poorly, and more would be held on the card than with a page of its own size.
    const bool large = width > LARGE_SIDE || height > LARGE_SIDE;
    const bool halfOfSpare = _spare && width <= SHEET_SIDE && height <= SHEET_SIDE &&
                             2 * bytesOf(width, height) <= bytesOf(SHEET_SIDE, SHEET_SIDE);
    if (large && !halfOfSpare) return addSheet(width, height, false);
    auto sheet = _spare ? _sheets.emplace_back(std::exchange(_spare, nullptr)) : addSheet(SHEET_SIDE, SHEET_SIDE, true);
    sheet->lastDrawn = _draws;
    sheet->fill(0, 0, width, height);
    return sheet;
}

std::shared_ptr<Sheets::Sheet> Sheets::addSheet(int width, int height, bool shared) {
    return _sheets.emplace_back(makeSheet(width, height, shared));
}

std::shared_ptr<Sheets::Sheet> Sheets::makeSheet(int width, int height, bool shared) {
    // The blank sheet ahead goes first, then the sheet drawn least lately. Its pictures go on another when next
    // drawn; its page lives on while a frame or a recording holds it, and the new round tells those to let go. A
    // sheet that this frame has drawn on stays, past the limit if need be: else the frame after would put its
    // pictures on a new sheet, letting go of another that it shows, and so on for as long as the screen shows them.
    // The sheets come back within the limit as soon as pictures of another screen are drawn.
    if (_spare && _bytes + bytesOf(width, height) > _mostBytes) _bytes -= std::exchange(_spare, nullptr)->bytes();
    while (!_sheets.empty() && _bytes + bytesOf(width, height) > _mostBytes) {
        const auto oldest = std::ranges::min_element(_sheets, {}, &Sheet::lastDrawn);
        if ((*oldest)->lastDrawn > _drawsBeforeFrame) break;
        _bytes -= (*oldest)->bytes();
        _sheets.erase(oldest);
        PageRound::next();
    }
    _bytes += bytesOf(width, height);
    std::vector<std::pair<int, int>> skyline;
    if (shared) skyline.emplace_back(0, 0);
    return std::make_shared<Sheet>(Sheet{std::make_shared<TexturePage>(width, height), std::move(skyline), _draws});
}

} // namespace kordane
