/*
 * Gives display tests a stage whose picture colours are known beforehand. The fixture writes an
 * atlas and its description into a temporary folder, loads both through the asset queue, steps
 * once and only then installs the Theme over them; colorAt reads a screenshot back for comparison.
 */
#pragma once

#include "platform/controls/Theme.h"
#include "platform/core/Installation.h"
#include "support/stage/StageDriver.h"
#include "support/stage/TempFolder.h"

namespace kordane {

inline constexpr Color RED = 0xFF0000;
inline constexpr Color GREEN = 0x00FF00;
inline constexpr Color BLUE = 0x0000FF;

// Packs the first three bytes as 0xRRGGBB and leaves out the fourth, so 255, 0, 0, 255 equals RED.
inline Color colorAt(const Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = bitmap.at(x, y);
    return Color{pixel[0]} << 16 | Color{pixel[1]} << 8 | pixel[2];
}

/// A driver whose installation folder holds one small atlas: three stripes of 20 by 20, red, green and blue.
struct Swatches : StageDriver {
    Swatches() {
        Scope::install<Installation>(folder.path());
        Bitmap stripes{60, 20, {}};
        for (int i = 0; i < 60 * 20; ++i) {
            // Pixel 85 lies in column 25, and 25 / 20 is 1, so only its green byte is 255.
            for (const int channel : {0, 1, 2}) stripes.pixels.push_back(i % 60 / 20 == channel ? 255 : 0);
            stripes.pixels.push_back(255);
        }
        stripes.savePng(folder.file("stripes.atf"));
        folder.write("stripes.xml", R"(<TextureAtlas scale="2">
            <SubTexture name="stripes" x="0" y="0" width="60" height="20" slice="10 0 10 0"/>
            <SubTexture name="red" x="2" y="2" width="16" height="16"/>
            <SubTexture name="scroll-thumb" x="22" y="2" width="16" height="16"/>
        </TextureAtlas>)");
        assets.enqueue("stripes.atf");
        assets.enqueue("stripes.xml");
        assets.loadQueue();
        step();
        Scope::install<Theme>(assets);
    }

    TempFolder folder;
    AssetManager assets;
    Stage& stage = Stage::game();
};

} // namespace kordane
