#include <cstdlib>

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
/// corner, whose ring lies beyond the atlas; one inside another; a strip with slices; and two too large to share a
/// sheet.
struct Ramps {
    Ramps() {
        Bitmap ramps{1400, 700, {}};
        for (int y = 0; y < ramps.height; ++y) {
            for (int x = 0; x < ramps.width; ++x) {
                for (const int value : {x * 7 + y, y * 5 + x * 3, (x ^ y) * 11, 128 + (x + y) % 128})
                    ramps.pixels.push_back(static_cast<uint8_t>(value));
            }
        }
        ramps.savePng(folder.file("ramps.atf"));
        folder.write("ramps.xml", R"(<TextureAtlas scale="1">
            <SubTexture name="corner" x="0" y="0" width="40" height="30"/>
            <SubTexture name="outer" x="50" y="0" width="60" height="60"/>
            <SubTexture name="inner" x="62" y="12" width="30" height="30"/>
            <SubTexture name="strip" x="120" y="0" width="200" height="40" slice="30 0 30 0"/>
            <SubTexture name="left" x="0" y="100" width="600" height="600"/>
            <SubTexture name="right" x="700" y="100" width="600" height="600"/>
        </TextureAtlas>)");
    }

    /// Loads the atlas, as a whole or spread, in a driver of its own.
    struct Player : StageDriver {
        Player(const Ramps& ramps, AssetManager::Atlases atlases) : assets(atlases) {
            Scope::install<Installation>(ramps.folder.path());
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
    player.show("corner", {3.3, 5.7}, 2.35);
    player.show("outer", {110.5, 4.25}, 1.6);
    player.show("inner", {230.2, 9.9}, 3.1);
    Stage::game().addAt<Scale9Image>({10.6, 150.3}, player.assets.getTexture("strip"), 610, 37);
    Stage::game().addAt<Gauge>({10, 220}, player.assets.getTexture("strip"), 500, 40)->ratio = 0.37;
    return player.screenshot();
}

TEST(Sheets, ASpreadAtlasDrawsAsTheWholeOneDoesFromSheetsOfWhatIsShown) {
    const Ramps ramps;
    Bitmap whole;
    {
        Ramps::Player player(ramps, AssetManager::Atlases::Whole);
        whole = smallPictures(player);
    }
    Ramps::Player player(ramps, AssetManager::Atlases::Spread);
    const Bitmap spread = smallPictures(player);

    // The card's coordinates of a picture differ by its place, which may move a blend of two pixels by a step.
    ASSERT_EQ(spread.pixels.size(), whole.pixels.size());
    int largest = 0;
    for (size_t i = 0; i < whole.pixels.size(); ++i)
        largest = std::max(largest, std::abs(whole.pixels[i] - spread.pixels[i]));
    EXPECT_LE(largest, 2);

    const auto& batches = player.window().lastFrame().batches;
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(batches.size(), 1U) << "the pictures shown share one sheet";
    EXPECT_EQ(batches.front().page->width(), 1024);
    EXPECT_EQ(Sheets::ins().bytesThisRound(), size_t{1024 * 1024 * 4}) << "the large pictures are not on the card";
}

TEST(Sheets, ARoundStartsAfreshWhenFullAndItsSheetsGoOnceNothingShowsThem) {
    const Ramps ramps;
    Ramps::Player player(ramps, AssetManager::Atlases::Spread);
    // Room for one large picture in a round.
    Scope::install<Sheets>(size_t{2} << 20);
    const auto colourAt = [&](Point at) {
        const Bitmap frame = player.screenshot();
        const uint8_t* pixel = frame.at(static_cast<int>(at.x), static_cast<int>(at.y));
        return std::vector<int>{pixel[0], pixel[1], pixel[2]};
    };

    auto left = player.show("left", {0, 0}, 1);
    const auto leftAlone = colourAt({300, 300});
    const std::weak_ptr<TexturePage> leftSheet = player.window().lastFrame().batches.front().page;
    const uint64_t round = PageRound::current();

    left->removeFromParent();
    auto right = player.show("right", {0, 0}, 1);
    const auto rightAlone = colourAt({300, 300});
    EXPECT_EQ(PageRound::current(), round + 1);
    player.step(2);
    EXPECT_TRUE(leftSheet.expired()) << "the sheet of the round before is let go";
    EXPECT_EQ(Sheets::ins().bytesThisRound(), size_t{602 * 602 * 4}) << "a large picture and its ring";

    right->removeFromParent();
    left = player.show("left", {0, 0}, 1);
    EXPECT_EQ(colourAt({300, 300}), leftAlone) << "a picture of an earlier round comes back as it was";
    EXPECT_NE(leftAlone, rightAlone);
}

} // namespace
} // namespace kordane
