#include <gmock/gmock.h>

#include "platform/controls/TextInput.h"
#include "platform/display/Swatches.h"
#include "platform/text/TextField.h"

namespace kordane {
namespace {

TEST(Text, NoLineBeginsWithAClosingMarkAndWordsStayWhole) {
    const StageDriver player;
    const std::pair<std::string, size_t> firstLineEnds[] = {
        {"一二三四五六", 4}, {"一二三四，五", 3}, {"一二 level", 3}, {"一\n二", 2}};
    for (const auto& [text, end] : firstLineEnds) {
        EXPECT_EQ(make<TextField>(80, 200, text, TextStyle{.size = 20})->layout().lines.front().end, end) << text;
    }
}

TEST(Text, AStubOnTheLastLineTakesItsClauseAlong) {
    const StageDriver player;
    const std::pair<std::string, size_t> firstLineEnds[] = {{"一二三四五六，七八九20%", 7},
                                                            {"一二三四五六，七八九20%\n一二三四", 7},
                                                            {"一二三四五六，七八九一二三四五六", 10},
                                                            {"一，二三四五六七八九20%", 10}};
    for (const auto& [text, end] : firstLineEnds) {
        EXPECT_EQ(make<TextField>(200, 200, text, TextStyle{.size = 20})->layout().lines.front().end, end) << text;
    }
}

TEST(Text, ShrinksToFitItsBoxOrGrowsTheBox) {
    const StageDriver player;
    EXPECT_EQ(make<TextField>(100, 24, "一二三四五六", TextStyle{.size = 20})->layout().lines.size(), 1U);
    EXPECT_EQ(make<Label>("一二三四五六", TextStyle{.size = 20})->size(), (Size{120, 25}));
    EXPECT_EQ(make<RichText>(100, "一二三四五六<br>七", TextStyle{.size = 20})->size(), (Size{100, 75}));
}

TEST(Text, MarkupIsReadEscapedOrShownAsItIs) {
    const StageDriver player;
    const std::pair<std::string, std::string> shown[] = {
        {"<b>挑</b> <font color='#FF6600' size='28'>战</font><br>了", "挑 战\n了"},
        {"<b>" + escapeMarkup("<i>&amp;") + "</b>", "<i>&amp;"},
        {"<font>未完", "<font>未完"},
    };
    for (const auto& [markup, text] : shown) EXPECT_EQ(make<RichText>(500, markup)->text(), text);
}

TEST(Text, IsDrawnInItsColoursOverItsOutline) {
    StageDriver player;
    Stage::game()
        .add<RichText>(600, "█" + colouredMarkup("█", RED), TextStyle{.size = 100, .color = GREEN, .outline = BLUE})
        ->x = 50;
    const Bitmap frame = player.screenshot();
    EXPECT_EQ(colorAt(frame, 100, 60), GREEN);
    EXPECT_EQ(colorAt(frame, 200, 60), RED);
    EXPECT_EQ(colorAt(frame, 46, 60), BLUE);
}

TEST(TextInput, EditsByCharactersComposesAndMasks) {
    StageDriver player;
    const auto name = Stage::game().add<TextInput>(300, 50);
    const auto password = Stage::game().addAt<TextInput>({0, 100}, 300, 50);
    name->maxChars = 4;
    password->setDisplayAsPassword(true);

    player.tap(*name);
    player.type("忍者\n村");
    player.key(EditKey::Left);
    player.key(EditKey::Backspace);
    Device::ins().dispatch(Device::TEXT_COMPOSED, "feng");
    EXPECT_TRUE(player.sees("忍feng村"));
    player.type("风之岚");
    EXPECT_EQ(name->text(), "忍风之村");

    player.key(EditKey::Tab);
    player.type("secret");
    EXPECT_THAT(player.texts(), testing::ElementsAre("忍风之村", "******"));
    player.tap(500, 500);
    player.type("!");
    EXPECT_EQ(password->text(), "secret");
    EXPECT_FALSE(Device::ins().typingArea);

    password->setText(std::string(40, 'a'));
    player.tap(15, 125);
    player.type("b");
    EXPECT_EQ(password->text().find('b'), 0U) << "the caret goes where the finger is, also in a text too long to show";
}

} // namespace
} // namespace kordane
