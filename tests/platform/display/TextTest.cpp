/*
 * Checks how text is broken into lines, shrunk, cut, matched with fonts and drawn, and how text
 * inputs edit it. Many tests build a field off the stage and read its layout; the others put it on
 * the stage and look at screenshot pixels, or drive it with taps and keys. Expected line ends
 * count characters by code point, while a sign such as a flag or a joined emoji holds several of
 * them and must stay whole.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

#include <gmock/gmock.h>

#include "platform/controls/TextInput.h"
#include "platform/core/Utf8.h"
#include "platform/display/Painter.h"
#include "platform/display/Swatches.h"
#include "platform/display/Texture.h"
#include "platform/text/TextField.h"

namespace kordane {
namespace {

TEST(Text, NoLineBeginsWithAClosingMarkAndWordsStayWhole) {
    const StageDriver player;
    // An ideograph at size 20 is 20 wide, so 80 holds four. In the second text the comma would
    // open line two, so 四 moves down with it and the line ends at 3. In the third the word does
    // not fit beside 一二 and goes down whole; the space before it counts in the first line, as does
    // the line feed in the last text.
    const std::pair<std::string, size_t> firstLineEnds[] = {
        {"一二三四五六", 4}, {"一二三四，五", 3}, {"一二 level", 3}, {"一\n二", 2}};
    for (const auto& [text, end] : firstLineEnds) {
        EXPECT_EQ(make<TextField>(80, 200, text, TextStyle{.size = 20})->layout().lines.front().end, end) << text;
    }
}

TEST(Text, AStubOnTheLastLineTakesItsClauseAlong) {
    const StageDriver player;
    // A line of 200 holds ten characters, which would leave 20% alone on the last line. The break
    // therefore moves back to just after the comma, at 7, also when the stub ends a paragraph and
    // not the whole text. Six ideographs left over are no stub, so the third text keeps its break
    // at 10. In the last text the comma stands at 2, and the break stays at 10 as well.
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
    // Six ideographs need 120, more than the 100 there is, and a box 24 high has no room for a
    // second line of 25, so the text must shrink.
    EXPECT_EQ(make<TextField>(100, 24, "一二三四五六", TextStyle{.size = 20})->layout().lines.size(), 1U);
    // A label takes its size from its text: 6 * 20 wide and one line of 25 high.
    EXPECT_EQ(make<Label>("一二三四五六", TextStyle{.size = 20})->size(), (Size{120, 25}));
    // The width is fixed here and the height grows: five ideographs, the sixth, and the one after
    // the break make three lines of 25.
    EXPECT_EQ(make<RichText>(100, "一二三四五六<br>七", TextStyle{.size = 20})->size(), (Size{100, 75}));
}

TEST(Text, MarkupIsReadEscapedOrShownAsItIs) {
    const StageDriver player;
    // The escaped text must come back exactly, with its &amp; still spelled out, and a tag that is
    // never closed is shown as plain characters.
    const std::pair<std::string, std::string> shown[] = {
        {"<b>挑</b> <font color='#FF6600' size='28'>战</font><br>了", "挑 战\n了"},
        {"<b>" + escapeMarkup("<i>&amp;") + "</b>", "<i>&amp;"},
        {"<font>未完", "<font>未完"},
    };
    for (const auto& [markup, text] : shown) EXPECT_EQ(make<RichText>(500, markup)->text(), text);
}

TEST(Text, IsDrawnInItsColoursOverItsOutline) {
    StageDriver player;
    // The first block covers about 50 to 150 across and the second 150 to 250, so 100 and 200 fall
    // inside them. Column 46 lies just left of the text, where only the outline can reach;
    // starting at x = 50 keeps that outline on the screen.
    Stage::game()
        .add<RichText>(600, "█" + colouredMarkup("█", RED), TextStyle{.size = 100, .color = GREEN, .outline = BLUE})
        ->x = 50;
    const Bitmap frame = player.screenshot();
    EXPECT_EQ(colorAt(frame, 100, 60), GREEN);
    EXPECT_EQ(colorAt(frame, 200, 60), RED);
    EXPECT_EQ(colorAt(frame, 46, 60), BLUE);
}

/// What a player may paste into a name: emoji (alone, with a skin tone, joined, as a flag or a keycap), ideographs
/// beyond the body face, and accents.
constexpr std::array<std::string_view, 14> PASTED{"😀",       "🥷",   "🔥",       "👍🏽", "👨‍👩‍👧",
                                                  "🇨🇳",      "❤️", "#️⃣", "𠀋",       "𪚥",
                                                  "e\u0301", "Ω",      "♞",       "∰"};
/// Assigned to nothing, so no font has them; the last is also the line-break library's end of text.
constexpr std::array<std::string_view, 2> UNASSIGNED{"\u0378", "\uFFFF"};

/// The pixels of a square of the screenshot.
std::vector<Color> square(const Bitmap& frame, Point corner, int side) {
    // Goes row by row from the corner, so two squares are equal only if they match pixel for
    // pixel.
    std::vector<Color> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            pixels.push_back(colorAt(frame, static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y));
    }
    return pixels;
}

TEST(Text, EveryPastedCharacterIsDrawnByAFontThatHasItAndNoneIsABox) {
    StageDriver player;
    constexpr int CELL = 96;
    // Six cells make a row: sign 16 has column 4 and row 2, so its corner is at 384, 192.
    const auto cellCorner = [](size_t i) {
        return Point{static_cast<double>(i % 6 * CELL), static_cast<double>(i / 6 * CELL)};
    };
    // The order matters below: the pasted signs take cells 0 to 13, the unassigned ones 14 and 15,
    // and the placeholder the last cell, 16.
    std::vector<std::string> shown(PASTED.begin(), PASTED.end());
    shown.insert(shown.end(), UNASSIGNED.begin(), UNASSIGNED.end());
    shown.push_back(utf8::encode(std::u32string{Fonts::PLACEHOLDER}));
    for (size_t i = 0; i < shown.size(); ++i) {
        Stage::game().addAt<TextField>(cellCorner(i), CELL, CELL, shown[i], TextStyle{.size = 44, .color = BLUE});
    }
    const Bitmap frame = player.screenshot();

    const auto placeholder = square(frame, cellCorner(shown.size() - 1), CELL);
    for (size_t i = PASTED.size(); i < shown.size() - 1; ++i) {
        EXPECT_TRUE(square(frame, cellCorner(i), CELL) == placeholder) << "what no font has is the placeholder";
    }
    const auto missing = square(frame, cellCorner(PASTED.size()), CELL);
    for (size_t i = 0; i < PASTED.size(); ++i) {
        const auto pixels = square(frame, cellCorner(i), CELL);
        EXPECT_TRUE(pixels != missing && pixels != placeholder) << PASTED[i] << " looks like what no font has";
        // An empty cell would also differ from the placeholder, so enough pixels must be other
        // than black.
        EXPECT_GT(std::ranges::count_if(pixels, [](Color c) { return c != BLACK; }), 60) << PASTED[i] << " shows";
    }
    // The field's own colour is BLUE, so yellow pixels in the first cell can only come from the
    // glyph's own colours.
    const auto grinning = square(frame, cellCorner(0), CELL);
    EXPECT_TRUE(std::ranges::any_of(grinning, [](Color c) {
        return (c >> 16) > 0xC0 && (c >> 8 & 0xFF) > 0x90 && (c & 0xFF) < 0x60;
    })) << "an emoji keeps its own yellow";

    for (const auto& [font, bold] : {std::pair{"Verdana", false}, {"Verdana", true}, {"TSYT", false}}) {
        // The glyph of the hollow square in the same face and weight serves as the picture of a
        // box; font and index together identify it.
        const TextLayout::Glyph box = TextLayout::of({{"□", 28, WHITE, bold}}, font, 1000).glyphs.at(0);
        for (const std::string_view text : PASTED) {
            const TextLayout layout = TextLayout::of({{std::string(text), 28, WHITE, bold}}, font, 1000);
            for (const TextLayout::Character& character : layout.characters) {
                // A character that joins the one before it may have no width of its own, and an
                // invisible one is not checked at all.
                if (!isInvisible(character.code)) EXPECT_TRUE(character.joinsPrevious || character.advance > 5) << text;
            }
            for (const TextLayout::Glyph& glyph : layout.glyphs) {
                EXPECT_FALSE(glyph.font == box.font && glyph.index == box.index) << text;
                // Having an index is not enough: the glyph must also get a page at a small, a
                // middling and a large size.
                for (const double size : {12.0, 28.0, 90.0}) {
                    EXPECT_TRUE(Fonts::ins().glyph(glyph.font, glyph.index, size, true).page) << text;
                }
            }
        }
    }
}

TEST(Text, TextsShownOrNotLetGoOfAGlyphPageOnceItGoesAndThePageAskedForLeastLatelyGoesFirst) {
    const StageDriver player;
    // Four texts share one page at the first paint: one plainly on the stage, one flattened, one
    // that is then removed and one that is then hidden. The last two are not painted again, so
    // they cannot drop the page as part of a repaint.
    Stage::game().add<Label>("一二三", TextStyle{.size = 20});
    const auto flat = Stage::game().addAt({0, 100});
    flat->add<Label>("四五六", TextStyle{.size = 20});
    flat->flatten();
    // Drawn once, and then kept off the stage, as a panel is kept between showings, or hidden on it.
    const auto away = Stage::game().addAt({0, 200});
    away->add<Label>("七八九", TextStyle{.size = 20});
    const auto hidden = Stage::game().addAt<Label>({0, 300}, "十百千", TextStyle{.size = 20});
    DrawList frame;
    Display::ins().paint(frame, {});
    ASSERT_EQ(frame.batches.size(), 1U);
    // A weak pointer, so that the test does not itself keep the page alive.
    const std::weak_ptr<TexturePage> oldPage = frame.batches[0].page;
    const size_t pages = Census<TexturePage>::count();
    away->removeFromParent();
    hidden->visible = false;

    // Large glyphs fill pages quickly, until the cache lets the first one go.
    const TextLayout::Glyph glyph = TextLayout::of({{"一", 20, WHITE, false}}, "", 1000).glyphs.at(0);
    const uint64_t round = PageRound::current();
    // Each size is new, so each request needs a picture of its own; the loop ends as soon as
    // PageRound moves on.
    for (double size = 200; PageRound::current() == round; ++size)
        Fonts::ins().glyph(glyph.font, glyph.index, size, false);
    Display::ins().paint(frame, {});

    EXPECT_TRUE(oldPage.expired());
    // The count was taken with the texts' page already there, so if that was the only one, the
    // bound is eight.
    EXPECT_LE(Census<TexturePage>::count(), pages + 7) << "the cache keeps eight pages";
    ASSERT_EQ(frame.batches.size(), 1U);
    // Two texts of three glyphs, each glyph with four vertices, make 24. The removed and the
    // hidden text add nothing.
    EXPECT_EQ(frame.batches[0].vertexCount, 6U * 4U) << "both texts are still drawn";

    // A glyph asked for all along keeps its page, while the pages that filled before it go.
    const std::shared_ptr<TexturePage> kept = Fonts::ins().glyph(glyph.font, glyph.index, 20, false).page;
    const uint64_t later = PageRound::current();
    // After each new glyph the small one is asked for again, which keeps its page from being the
    // one asked for least lately. The bound of 5000 indices ends the loop even if ten rounds do
    // not come, and the assertion after it tells the two endings apart.
    for (uint32_t other = glyph.index + 1; PageRound::current() < later + 10 && other < glyph.index + 5000; ++other) {
        Fonts::ins().glyph(glyph.font, other, 200, false);
        Fonts::ins().glyph(glyph.font, glyph.index, 20, false);
    }
    ASSERT_GE(PageRound::current(), later + 10);
    EXPECT_EQ(Fonts::ins().glyph(glyph.font, glyph.index, 20, false).page, kept);
}

TEST(Text, ASequenceIsTheOneGlyphThatItsFontDrawsForIt) {
    StageDriver player;
    const auto laidOut = [](const std::string& text) { return TextLayout::of({{text, 40, WHITE, false}}, "", 1000); };
    // The width of a single emoji is the measure: a sequence drawn as separate parts would be
    // wider and have more than one glyph.
    const double emoji = laidOut("😀").size.width;
    for (const char* sequence : {"👨‍👩‍👧", "🇨🇳", "🏳️‍🌈", "👍🏽", "#️⃣"}) {
        const TextLayout layout = laidOut(sequence);
        EXPECT_EQ(layout.glyphs.size(), 1U) << sequence;
        EXPECT_NEAR(layout.size.width, emoji, 0.5) << sequence << " is as wide as one emoji";
    }

    // Each sign takes its own font: the ideographs keep the body face's glyphs and widths around the emoji.
    const TextLayout name = laidOut("小👨‍👩‍👧岚🇨🇳冠");
    const TextLayout plain = laidOut("小岚冠");
    ASSERT_EQ(name.glyphs.size(), 5U);
    // Glyphs 0, 2 and 4 of the mixed name are the ideographs, which are glyphs 0, 1 and 2 of the
    // plain one.
    for (const size_t i : {0U, 2U, 4U}) {
        EXPECT_EQ(name.glyphs[i].font, plain.glyphs[i / 2].font);
        EXPECT_EQ(name.glyphs[i].index, plain.glyphs[i / 2].index);
    }
    EXPECT_NE(name.glyphs[1].font, plain.glyphs[0].font);
    EXPECT_NEAR(name.size.width, plain.size.width + 2 * emoji, 0.5);

    // The flag of China shows red, where its two letters would show as letters.
    Stage::game().add<TextField>(96, 96, "🇨🇳", TextStyle{.size = 44});
    const auto pixels = square(player.screenshot(), {0, 0}, 96);
    EXPECT_GT(std::ranges::count_if(pixels, [](Color c) { return (c >> 16) > 0xC0 && (c >> 8 & 0xFF) < 0x50; }), 600);
}

TEST(Text, FontsBeyondTheThreeFacesOpenOnlyForACharacterThatNeedsOne) {
    const StageDriver player;
    // This must come before the emoji, while no fallback font has been needed.
    make<TextField>(300, 50, "忍者之村 Lv12 ……「」①★", TextStyle{});
    EXPECT_EQ(Fonts::ins().fallbacksOpen(), 0U);
    // Both emoji fields, one regular and one bold, share a single fallback font, so the count
    // stops at 1.
    make<TextField>(300, 50, "😀🥷", TextStyle{});
    make<TextField>(300, 50, "🔥😀", TextStyle{.bold = true});
    EXPECT_EQ(Fonts::ins().fallbacksOpen(), 1U);
}

TEST(Text, ALineNeverPartsASignOfSeveralCharacters) {
    const StageDriver player;
    // At width 70 three ideographs take 60, and the flag does not fit in the remaining 10, so the
    // line ends before it, at 3. In the third text the thumb and its skin tone are two characters,
    // both on the first line, which gives 2 + 2 = 4. The accented e goes down together with its
    // accent.
    const std::tuple<std::string, double, size_t> firstLineEnds[] = {{"一二三🇨🇳", 70, 3},
                                                                     {"一二👨‍👩‍👧", 50, 2},
                                                                     {"一二👍🏽三", 70, 4},
                                                                     {"一二三e\u0301", 70, 3}};
    for (const auto& [text, width, end] : firstLineEnds) {
        EXPECT_EQ(make<TextField>(width, 200, text, TextStyle{.size = 20})->layout().lines.front().end, end) << text;
    }
}

/// What a field draws, sign by sign.
std::string drawn(const TextField& field) {
    // Reads the layout and not text(), because the layout holds what is left after a cut and the
    // mark that ends it. Invisible characters are skipped, so line feeds do not appear in the
    // result.
    std::u32string codes;
    for (const auto& character : field.layout().characters) {
        if (!isInvisible(character.code)) codes += character.code;
    }
    return utf8::encode(codes);
}

TEST(Text, AOneLineTextShrinksToAFloorAndThenLosesWholeSignsBeforeAMark) {
    const StageDriver player;
    struct Case {
        std::string text;
        double width;
        std::string drawn;
        double size;
    };
    const std::string name = "疾风😀忍者🥷之王🔥𠀋𪚥村";
    // The text first shrinks from 20 towards the floor of 14 and loses signs only there. At 42
    // wide, two ideographs and the mark take 3 * 14, so the family goes as a whole. A space or an
    // opening quotation mark is not left standing before the mark.
    const Case cases[] = {
        {name, 300, name, 20},
        {name, 200, name, 16},
        {name, 140, "疾风😀忍者🥷之王…", 14},
        {"忍者👨‍👩‍👧", 42, "忍者…", 14},
        {"忍 者 之 村", 50, "忍 者…", 14},
        {"一🇨🇳二三", 40, "一…", 14},
        {"忍者“月影”之王", 60, "忍者…", 14},
    };
    for (const auto& [text, width, expected, size] : cases) {
        const auto field = make<TextField>(width, 30, text, TextStyle{.size = 20, .oneLine = true});
        EXPECT_EQ(drawn(*field), expected) << width;
        EXPECT_EQ(field->layout().lines.size(), 1U) << width;
        EXPECT_LE(field->textSize().width, width + 0.5) << width;
        EXPECT_NEAR(field->layout().characters.front().size, size, 0.01) << width;
        // Only the layout is cut; the field still gives back its full text.
        EXPECT_EQ(field->text(), text);
    }
}

TEST(Text, ATextKeptInItsBoxShrinksToAFloorAndThenEndsInAMarkAfterAWholeSign) {
    const StageDriver player;
    struct Case {
        std::string source;
        double height;
        std::string drawn;
        double size;
        bool markup = false;
    };
    // At the floor, 14, a line of the box holds seven ideographs, or six and an emoji; the lower box holds three
    // lines, the other two.
    const std::string tail = "二三四五六七八九十一二三四五六七八九十";
    // At 16 a line of 104 holds six ideographs, so the first text fits in two lines without a cut.
    // At 14 two lines have 14 places, 13 ideographs and the mark, and three lines have 21, 20 and
    // the mark. An emoji that would be last gives way whole, while an e with its accent takes one
    // place and stays whole. With line feeds, the cut comes at the end of the second line, even
    // though that line is not full.
    const Case cases[] = {
        {"一二三四五六七八九十一二", 36, "一二三四五六七八九十一二", 16},
        {"一二三四五六七八九十一" + tail, 36, "一二三四五六七八九十一二三…", 14},
        {"一二三四五六七八九十一" + tail, 54, "一二三四五六七八九十一二三四五六七八九十…", 14},
        {"一二三四五六七八九十一二三👨‍👩‍👧" + tail, 36, "一二三四五六七八九十一二三…", 14},
        {"一二三四五六七八九十一二三🇨🇳" + tail, 36, "一二三四五六七八九十一二三…", 14},
        {"一二三四五六七八九十一二e\u0301四" + tail, 36, "一二三四五六七八九十一二e\u0301…", 14},
        {"一二三四五六七八九十一二“三四”" + tail, 36, "一二三四五六七八九十一二…", 14},
        {"一二三\n四五六\n七八九\n十一二", 36, "一二三四五六…", 14},
        {"一二三四五<font color='#C8372D'>六七八九十一二三四五</font>" + tail, 36, "一二三四五六七八九十一二三…", 14,
         true},
    };
    for (const auto& [source, height, expected, size, markup] : cases) {
        const auto field = make<TextField>(104, height, markup ? "" : source, TextStyle{.size = 20, .withinBox = true});
        if (markup) field->setMarkup(source);
        EXPECT_EQ(drawn(*field), expected) << source;
        EXPECT_LE(field->textSize().height, height + 20 / 4.0)
            << source << ": only the leading of its last line hangs out";
        EXPECT_NEAR(field->layout().characters.front().size, size, 0.01) << source;
        // Looks at every character and not just the first, so that a run with a style of its own
        // cannot fall below the floor.
        EXPECT_TRUE(std::ranges::all_of(field->layout().characters, [](const TextLayout::Character& character) {
            return character.size >= 14 - 0.01;
        })) << source;
        // For markup the source contains tags, so it cannot equal the text.
        if (!markup) EXPECT_EQ(field->text(), source);
    }
}

TEST(TextInput, EditsByCharactersComposesAndMasks) {
    StageDriver player;
    const auto name = Stage::game().add<TextInput>(300, 50);
    const auto password = Stage::game().addAt<TextInput>({0, 100}, 300, 50);
    name->maxChars = 4;
    password->setDisplayAsPassword(true);

    player.tap(*name);
    // The line feed is dropped, which leaves three characters. Left and Backspace then remove 者,
    // and the caret stands between 忍 and 村.
    player.type("忍者\n村");
    player.key(EditKey::Left);
    player.key(EditKey::Backspace);
    // Text still being composed is shown at the caret but not held to maxChars: six characters
    // show where four are allowed.
    Device::ins().dispatch(Device::TEXT_COMPOSED, "feng");
    EXPECT_TRUE(player.sees("忍feng村"));
    // 忍村 has room for two more characters, so 风之 goes in at the caret and 岚 is left out.
    player.type("风之岚");
    EXPECT_EQ(name->text(), "忍风之村");

    // Tab moves the typing on to the password field, which shows one asterisk for each letter.
    player.key(EditKey::Tab);
    player.type("secret");
    EXPECT_THAT(player.texts(), testing::ElementsAre("忍风之村", "******"));
    // A tap away from both fields ends the typing, so the exclamation mark reaches neither of
    // them.
    player.tap(500, 500);
    player.type("!");
    EXPECT_EQ(password->text(), "secret");
    EXPECT_FALSE(Device::ins().typingArea);

    password->setText(std::string(40, 'a'));
    player.tap(15, 125);
    player.type("b");
    EXPECT_EQ(password->text().find('b'), 0U) << "the caret goes where the finger is, also in a text too long to show";
}

TEST(TextInput, MovesAndDeletesByWholeSigns) {
    StageDriver player;
    const auto input = Stage::game().add<TextInput>(300, 50);
    player.tap(*input);
    // The family is several characters joined into one sign, yet a single Backspace removes it.
    player.type("忍🇨🇳👨‍👩‍👧");
    player.key(EditKey::Backspace);
    EXPECT_EQ(input->text(), "忍🇨🇳");

    // From the start, the first Right passes 忍 and the second the flag, so 者 lands at the end. Two
    // Lefts go back over 者 and the flag, and Delete takes the whole flag.
    player.key(EditKey::Home);
    player.key(EditKey::Right);
    player.key(EditKey::Right);
    player.type("者");
    EXPECT_EQ(input->text(), "忍🇨🇳者") << "Right passes the whole flag";
    player.key(EditKey::Left);
    player.key(EditKey::Left);
    player.key(EditKey::Delete);
    EXPECT_EQ(input->text(), "忍者");

    input->setText("忍🇨🇳");
    // The flag's place is measured in a separate layout at the default text size, then moved right
    // by MARGIN to where the input shows it. A tap at 0.7 of its width is past its middle.
    const TextLayout::Character flag = TextLayout::of({{"忍🇨🇳", TextStyle{}.size, INK}}, "", 1000).characters.at(1);
    constexpr double MARGIN = 14;
    player.tap(MARGIN + flag.x + flag.advance * 0.7, 25);
    player.type("者");
    EXPECT_EQ(input->text(), "忍🇨🇳者") << "a finger on the flag's right half puts the caret after it";

    input->setText("");
    // Three ideographs leave room for one character, but the flag needs two; half a flag must not
    // get in.
    input->maxChars = 4;
    player.type("一二三🇨🇳");
    EXPECT_EQ(input->text(), "一二三") << "what does not fit is left out by whole signs";
}

} // namespace
} // namespace kordane
