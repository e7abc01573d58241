#include <gtest/gtest.h>

#include "gallery/Gallery.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace kordane {
namespace {

/// A name as a player may choose it: ideographs around a family, a flag and a flag of several emoji.
constexpr const char* SIGNS_NAME = "小👨‍👩‍👧岚🇨🇳冠🏳️‍🌈";

TEST(Gallery, SignsInAName) {
    DemoPlayer player([](localserver::Player& books) { books.name = SIGNS_NAME; });
    snap(player, "signs-name-home");
}

/// The text layer's ways of showing a name, each sign of it one glyph.
TEST(Gallery, SignsInEveryKindOfText) {
    StageDriver player;
    Stage& stage = Stage::game();
    stage.add<Quad>(stage.width(), stage.height(), 0x2A4A6B);
    const std::string name = SIGNS_NAME;
    stage.addAt<Label>({20, 20}, name, TextStyle{.size = 40, .color = WHITE});
    stage.addAt<Label>({20, 90}, name + " Lv.12", TextStyle{.font = "TSYT", .size = 40, .color = 0xF5D36B});
    stage.addAt<Label>({20, 160}, name, TextStyle{.size = 28, .color = WHITE, .outline = INK});
    stage.addAt<TextField>({20, 220}, 150, 40, name + "之王", TextStyle{.size = 28, .color = WHITE, .oneLine = true});
    stage.addAt<TextField>({200, 220}, 110, 40, name + "之王", TextStyle{.size = 28, .color = WHITE, .oneLine = true});
    stage.addAt<RichText>(
        {20, 290}, 300,
        "<font color='#FFE9A0'>" + name +
            "</font>邀请你加入👨‍👩‍👧‍👦家族，一起守护🇨🇳🇯🇵🇰🇷的岚谷村",
        TextStyle{.size = 26, .color = WHITE, .lightBacking = 0x203040});
    snap(player, "signs-text-layer");
}

/// The caret stands only between signs: a finger on a flag's right half puts it after the flag, and Left from the end
/// passes a whole family.
TEST(Gallery, CaretBesideAFlag) {
    StageDriver player;
    Stage& stage = Stage::game();
    stage.add<Quad>(stage.width(), stage.height(), 0x2A4A6B);
    const TextStyle style{.color = WHITE};
    const auto tapped = stage.addAt<TextInput>({20, 40}, 400, 60, Texture{}, style);
    const auto moved = stage.addAt<TextInput>({20, 140}, 400, 60, Texture{}, style);
    tapped->setText("忍🇨🇳👨‍👩‍👧者");
    moved->setText("忍🇨🇳👨‍👩‍👧者");

    player.tap(*moved);
    player.key(EditKey::End);
    player.key(EditKey::Left);
    player.key(EditKey::Left);
    player.type("|");
    const TextLayout::Character flag = TextLayout::of({{"忍🇨🇳", style.size, WHITE}}, style.font, 1000).characters.at(1);
    player.tap(20 + 14 + flag.x + flag.advance * 0.7, 70);
    player.type("|");
    snap(player, "signs-caret-beside-a-flag");
}

} // namespace
} // namespace kordane
