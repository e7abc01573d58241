/*
 * Compares pictures from an atlas spread over shared sheets with the same pictures from the atlas
 * drawn whole, and follows how much memory the sheets take. Ramps writes the atlas to a temporary
 * folder; each Player loads it in a driver of its own, so a reference frame is drawn in one
 * Player, which ends before the next begins. The rest count bytes, batches and live pages, to show
 * when a sheet is shared, made ahead, given to one picture or let go. Pages are watched through
 * weak pointers, so that the tests don't keep them alive.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/Installation.h"
#include "platform/device/Window.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Sheets.h"
#include "support/stage/StageDriver.h"
#include "support/stage/TempFolder.h"

namespace kordane {
namespace {

/// An atlas of ramps, so that any pixel that filtering takes from the wrong place shows. Its pictures: one in the
/// corner, whose ring lies beyond the atlas; one inside another; a strip with slices; three too large to share a
/// sheet, and one larger than half a sheet; and five blocks, of which four fill a sheet.
struct Ramps {
    Ramps() {
        Bitmap ramps{2000, 700, {}};
        for (int y = 0; y < ramps.height; ++y) {
            for (int x = 0; x < ramps.width; ++x) {
                // The four channels follow different slopes, so a shift by one pixel changes the
                // colour, and the cast lets the values wrap at 256. The fourth stays within 128 to
                // 255, so no pixel is wholly transparent and able to hide a fault.
                for (const int value : {x * 7 + y, y * 5 + x * 3, (x ^ y) * 11, 128 + (x + y) % 128})
                    ramps.pixels.push_back(static_cast<uint8_t>(value));
            }
        }
        ramps.savePng(folder.file("ramps.atf"));
        // Many of the pictures overlap in the atlas: inner lies within outer, and wide holds all
        // of left. Each must still be drawn with its own edges.
        folder.write("ramps.xml", R"(<TextureAtlas scale="1">
            <SubTexture name="corner" x="0" y="0" width="40" height="30"/>
            <SubTexture name="outer" x="50" y="0" width="60" height="60"/>
            <SubTexture name="inner" x="62" y="12" width="30" height="30"/>
            <SubTexture name="strip" x="120" y="0" width="200" height="40" slice="30 0 30 0"/>
            <SubTexture name="left" x="0" y="100" width="600" height="600"/>
            <SubTexture name="middle" x="700" y="100" width="600" height="600"/>
            <SubTexture name="right" x="1350" y="100" width="600" height="600"/>
            <SubTexture name="wide" x="0" y="100" width="1000" height="600"/>
            <SubTexture name="block1" x="0" y="100" width="500" height="500"/>
            <SubTexture name="block2" x="700" y="100" width="500" height="500"/>
            <SubTexture name="block3" x="1350" y="100" width="500" height="500"/>
            <SubTexture name="block4" x="50" y="150" width="500" height="500"/>
            <SubTexture name="block5" x="750" y="150" width="500" height="500"/>
        </TextureAtlas>)");
    }

    /// Loads the atlas, as a whole or spread, in a driver of its own; spread, its pictures are packed in memory or in
    /// a folder.
    struct Player : StageDriver {
        // The driver, as the base, is built before the asset manager and outlives it. The
        // installation and the sheets are installed before the queue is loaded, so that loading
        // finds this atlas's folder and this choice of where to pack. An empty path means memory.
        Player(const Ramps& ramps, AssetManager::Atlases atlases, const std::filesystem::path& packedIn = {})
            : assets(atlases) {
            Scope::install<Installation>(ramps.folder.path());
            Scope::install<Sheets>(Sheets::MOST_BYTES, packedIn);
            assets.enqueue("ramps.atf");
            assets.enqueue("ramps.xml");
            assets.loadQueue();
            step();
        }

        Ref<Image> show(const std::string& picture, Point at, double scale) {
            const auto image = Stage::game().addAt<Image>(at, assets.getTexture(picture));
            image->setScale(scale);
            return image;
        }

        AssetManager assets;
    };

    TempFolder folder;
};

/// Draws the small pictures, scaled so that filtering blends their pixels, and the strip by its slices.
Bitmap smallPictures(Ramps::Player& player) {
    // Places and scales are fractions on purpose: pixels then fall between those of the picture,
    // and filtering reaches over its edges, where a wrong neighbour would show.
    player.show("corner", {3.3, 5.7}, 2.35);
    player.show("outer", {110.5, 4.25}, 1.6);
    player.show("inner", {230.2, 9.9}, 3.1);
    // The strip is 200 wide with slices of 30 at its ends, so at 610 its middle is stretched, and
    // the gauge below cuts it at a ratio of 0.37.
    Stage::game().addAt<Scale9Image>({10.6, 150.3}, player.assets.getTexture("strip"), 610, 37);
    Stage::game().addAt<Gauge>({10, 220}, player.assets.getTexture("strip"), 500, 40)->ratio = 0.37;
    return player.screenshot();
}

/// The files that the program holds open in a folder, such as those that it has already taken the names of.
size_t filesOpenIn(const std::filesystem::path& folder) {
    // Counts by the links in /proc/self/fd, so it works on Linux only. The link of a file whose
    // name has been removed still begins with its old folder, which is why parent_path finds it.
    size_t count = 0;
    if (folder.empty()) return count;
    for (const auto& open : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code closed;
        // A descriptor may be closed between being listed and being read. The error code turns
        // that into a skipped entry where an exception would end the test.
        if (std::filesystem::read_symlink(open.path(), closed).parent_path() == folder && !closed) ++count;
    }
    return count;
}

/// The largest difference of a channel between two pictures of the same size.
int largestDifference(const Bitmap& one, const Bitmap& other) {
    // ASSERT_EQ cannot be used in a function that returns a value, so a difference in size is
    // reported here and the loop keeps to the shorter picture.
    EXPECT_EQ(one.pixels.size(), other.pixels.size());
    int largest = 0;
    for (size_t i = 0; i < std::min(one.pixels.size(), other.pixels.size()); ++i)
        largest = std::max(largest, std::abs(one.pixels[i] - other.pixels[i]));
    return largest;
}

TEST(Sheets, ASpreadAtlasDrawsAsTheWholeOneDoesFromSheetsOfWhatIsShown) {
    const Ramps ramps;
    Bitmap whole;
    {
        // The inner block ends this driver, and the services it installed, before the spread atlas
        // gets a driver of its own.
        Ramps::Player player(ramps, AssetManager::Atlases::Whole);
        whole = smallPictures(player);
    }
    Ramps::Player player(ramps, AssetManager::Atlases::Spread);
    const Bitmap spread = smallPictures(player);

    // The card's coordinates of a picture differ by its place, which may move a blend of two pixels by a step.
    EXPECT_LE(largestDifference(spread, whole), 2);

    const auto& batches = player.window().lastFrame().batches;
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(batches.size(), 1U) << "the pictures shown share one sheet";
    // One sheet is 1024 by 1024 at four bytes a pixel, 4,194,304 bytes. Had the large pictures
    // been uploaded along with the small ones, more would be held.
    EXPECT_EQ(batches.front().page->width(), 1024);
    EXPECT_EQ(Sheets::ins().bytesHeld(), size_t{1024 * 1024 * 4}) << "the large pictures are not on the card";
}

TEST(Sheets, PicturesPackedInAFileThatNoneCanOpenDrawAsThosePackedInMemory) {
    const Ramps ramps;
    const auto draw = [](Ramps::Player& player) {
        const Bitmap small = smallPictures(player);
        // The children are copied first, because each removal changes the list that the loop would
        // otherwise be walking.
        for (const auto& image : std::vector(Stage::game().children())) image->removeFromParent();
        player.show("left", {10.5, 20.25}, 0.9);
        return std::pair{small, player.screenshot()};
    };
    std::pair<Bitmap, Bitmap> whole;
    {
        Ramps::Player player(ramps, AssetManager::Atlases::Whole);
        whole = draw(player);
    }

    const TempFolder packs;
    const struct {
        const char* where;
        std::filesystem::path folder;
        size_t files;
    } cases[] = {{"in memory", {}, 0},
                 {"in a file", packs.path(), 1},
                 {"in memory, for want of a folder", packs.file("gone"), 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        Ramps::Player player(ramps, AssetManager::Atlases::Spread, each.folder);
        // The atlas is packed behind the frames; its pictures are drawn once it is done, from the packs.
        for (int wait = 0; wait < 100 && filesOpenIn(each.folder) < each.files; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The loop above gives up after 100 waits of 10 milliseconds and ends at once where no
        // file is expected. This further pause gives an unexpected file time to appear before the
        // count.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(filesOpenIn(each.folder), each.files);

        const auto [small, large] = draw(player);
        EXPECT_LE(largestDifference(small, whole.first), 2);
        EXPECT_LE(largestDifference(large, whole.second), 2) << "a large picture, read from its bands";
        // The file is open, as the count above shows, yet the folder lists nothing: its name is
        // already gone, so nobody can open it by a path.
        EXPECT_TRUE(std::filesystem::is_empty(packs.path())) << "the file has no name";
    }
    // The last Player ended with its turn of the loop, and the descriptor it held must have been
    // closed along with it.
    EXPECT_EQ(filesOpenIn(packs.path()), 0U) << "and goes with the atlas";
}

TEST(Sheets, OnceTheScreenIsStillABlankSheetIsMadeAheadAndTheNextScreensPicturesFindRoomOnIt) {
    const Ramps ramps;
    const auto blocks = [](Ramps::Player& player) {
        // A block of 500 takes 502 with its ring. Two by two that makes 1004 of 1024, so four at
        // most share a sheet and the five need two.
        for (int i = 0; i < 5; ++i) player.show(fmt::format("block{}", i + 1), {i * 120.0, i * 150.0}, 1);
        return player.screenshot();
    };
    Bitmap whole;
    {
        Ramps::Player player(ramps, AssetManager::Atlases::Whole);
        whole = blocks(player);
    }

    Ramps::Player player(ramps, AssetManager::Atlases::Spread);
    constexpr size_t SHEET = size_t{1024} * 1024 * 4;
    // One small picture opens the first sheet. The frames after it show nothing new, and in that
    // quiet the second, blank sheet is made.
    player.show("corner", {600, 0}, 1);
    player.screenshot();
    EXPECT_EQ(Sheets::ins().bytesHeld(), SHEET);
    for (int frame = 0; frame < 20; ++frame) player.screenshot();
    EXPECT_EQ(Sheets::ins().bytesHeld(), 2 * SHEET) << "one blank sheet ahead";

    // The blocks overflow the first sheet onto the blank one, and the card makes no sheet in their frame.
    for (const auto& image : std::vector(Stage::game().children())) image->removeFromParent();
    EXPECT_LE(largestDifference(blocks(player), whole), 2) << "a picture is unpacked in bands";
    // The sum has not changed, so the blocks went onto the two sheets at hand and none was made
    // while they were being drawn.
    EXPECT_EQ(Sheets::ins().bytesHeld(), 2 * SHEET);
    EXPECT_EQ(player.window().lastFrame().batches.size(), 2U);
    for (int frame = 0; frame < 20; ++frame) player.screenshot();
    EXPECT_EQ(Sheets::ins().bytesHeld(), 3 * SHEET) << "a blank sheet is made ahead again";
}

TEST(Sheets, ALargePictureTakesTheBlankSheetAheadIfItLeavesHalfOfItAndALargerOneASheetOfItsOwn) {
    const Ramps ramps;
    Ramps::Player player(ramps, AssetManager::Atlases::Spread);
    constexpr size_t SHEET = size_t{1024} * 1024 * 4;
    // Replaces what is on the stage, draws a frame and returns the width of the page used last:
    // 1024 for a shared sheet, or the picture's width and its ring for a sheet of its own.
    const auto show = [&](const std::vector<std::string>& pictures) {
        for (const auto& image : std::vector(Stage::game().children())) image->removeFromParent();
        for (const std::string& picture : pictures) player.show(picture, {0, 0}, 1);
        player.screenshot();
        return player.window().lastFrame().batches.back().page->width();
    };
    const auto settle = [&] {
        for (int frame = 0; frame < 20; ++frame) player.screenshot();
    };

    show({"block1", "block2", "block3", "block4"});
    settle();
    ASSERT_EQ(Sheets::ins().bytesHeld(), 2 * SHEET) << "a full sheet and a blank one ahead";
    // With its ring this picture takes 602 by 602, about 35 percent of a sheet, so more than half
    // is left for others.
    EXPECT_EQ(show({"left"}), 1024) << "on the blank sheet";
    EXPECT_EQ(Sheets::ins().bytesHeld(), 2 * SHEET);
    settle();
    ASSERT_EQ(Sheets::ins().bytesHeld(), 3 * SHEET) << "a blank sheet is made ahead again";
    // This one takes 1002 by 602, about 58 percent of a sheet, and so gets a page of exactly its
    // size, while the blank sheet stays untouched.
    EXPECT_EQ(show({"wide"}), 1002) << "too large to leave half of it";
    EXPECT_EQ(Sheets::ins().bytesHeld(), 3 * SHEET + size_t{1002} * 602 * 4);
    // It would not fit beside the left picture, since 602 + 602 is more than 1024, so a page of
    // 1024 and an unchanged sum mean that it took the blank sheet.
    EXPECT_EQ(show({"middle"}), 1024) << "the blank sheet waited for another";
    EXPECT_EQ(Sheets::ins().bytesHeld(), 3 * SHEET + size_t{1002} * 602 * 4);
}

TEST(Sheets, PastTheirLimitTheSheetDrawnLeastLatelyGoesOnceNothingShowsItAndComesBackAsItWas) {
    const Ramps ramps;
    Ramps::Player player(ramps, AssetManager::Atlases::Spread);
    // Room for two large pictures.
    Scope::install<Sheets>(size_t{3} << 20);
    // Shows one picture alone and returns its page, held weakly so that the test itself doesn't
    // keep it alive, with the colour at one point to know the picture by.
    const auto show = [&](const std::string& picture) {
        for (const auto& image : std::vector(Stage::game().children())) image->removeFromParent();
        player.show(picture, {0, 0}, 1);
        const Bitmap frame = player.screenshot();
        const uint8_t* pixel = frame.at(300, 300);
        return std::pair{std::weak_ptr<TexturePage>(player.window().lastFrame().batches.front().page),
                         std::vector<int>{pixel[0], pixel[1], pixel[2]}};
    };

    const auto [leftSheet, leftColour] = show("left");
    const auto [middleSheet, middleColour] = show("middle");
    const uint64_t round = PageRound::current();
    // Showing the left picture again makes the middle one the least lately drawn, so the middle
    // one must give way to the right. Two large sheets take 2,899,232 bytes of the 3,145,728
    // allowed; a third would not fit.
    show("left");
    const auto [rightSheet, rightColour] = show("right");
    // The sheet is not expected to be gone in the very frame that passes the limit, so two more
    // frames run before the count.
    player.step(2);
    EXPECT_EQ(PageRound::current(), round + 1);
    EXPECT_TRUE(middleSheet.expired()) << "the sheet drawn least lately is let go";
    EXPECT_FALSE(leftSheet.expired());
    EXPECT_EQ(Sheets::ins().bytesHeld(), size_t{2 * 602 * 602 * 4}) << "two large pictures and their rings";

    // Bringing the middle picture back passes the limit once more, and now the left one is the
    // least lately drawn.
    EXPECT_EQ(show("middle").second, middleColour) << "a picture let go comes back as it was";
    EXPECT_TRUE(leftSheet.expired());
    // The three colours differ, so the comparison above could not have passed with another picture
    // in the middle one's place.
    EXPECT_EQ(std::set({leftColour, middleColour, rightColour}).size(), 3U);
}

TEST(Sheets, AScreenThatShowsMoreThanTheirLimitKeepsItsSheetsAndTheyComeBackWithinItOnTheNextScreen) {
    const Ramps ramps;
    Ramps::Player player(ramps, AssetManager::Atlases::Spread);
    // Room for two large pictures.
    Scope::install<Sheets>(size_t{3} << 20);
    constexpr size_t LARGE = size_t{602} * 602 * 4;
    const auto show = [&](const std::vector<std::string>& pictures, int frames) {
        for (const auto& image : std::vector(Stage::game().children())) image->removeFromParent();
        // The pictures overlap in steps of 200, so all three are within the stage and get drawn in
        // the same frame.
        for (size_t i = 0; i < pictures.size(); ++i) player.show(pictures[i], {i * 200.0, 0}, 1);
        std::vector<std::weak_ptr<TexturePage>> sheets;
        for (int frame = 0; frame < frames; ++frame) player.screenshot();
        for (const DrawList::Batch& batch : player.window().lastFrame().batches) sheets.push_back(batch.page);
        return sheets;
    };

    const uint64_t round = PageRound::current();
    const auto three = show({"left", "middle", "right"}, 6);
    // Three large sheets take 4,348,848 bytes, more than the limit of 3,145,728, but over six
    // frames none goes, because each is in use on the screen.
    EXPECT_EQ(PageRound::current(), round) << "no sheet that the screen shows is let go";
    EXPECT_EQ(Sheets::ins().bytesHeld(), 3 * LARGE);
    ASSERT_EQ(three.size(), 3U);

    // The left picture keeps its sheet, while the corner needs a shared one of 1024. The middle
    // and right sheets are no longer shown and go, which moves the round on by two.
    show({"left", "corner"}, 2);
    EXPECT_EQ(PageRound::current(), round + 2);
    EXPECT_EQ(std::ranges::count_if(three, [](const auto& sheet) { return !sheet.expired(); }), 1)
        << "the two sheets no longer shown are let go";
    // What is left is shown, so it stays, although the shared sheet alone is larger than the
    // limit.
    EXPECT_EQ(Sheets::ins().bytesHeld(), LARGE + size_t{1024} * 1024 * 4);
}

} // namespace
} // namespace kordane
