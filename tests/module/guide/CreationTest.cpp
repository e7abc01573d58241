/*
 * Takes a new account through its first visit, from the story film to the choice of a hero, the
 * name form and the created player. The tests move on by tapping one thumb spot that serves screen
 * after screen, which is why several of them check that a quick second tap does not act on a
 * screen the player has not yet seen. Outcomes are read from the screen, from the calls recorded
 * by the peer and from the server's player record.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "module/guide/views/ChooseHero.h"
#include "module/guide/views/story/StoryMovie.h"
#include "platform/controls/TextInput.h"
#include "platform/device/Device.h"
#include "platform/storage/LocalRecord.h"
#include "platform/text/TextField.h"
#include "support/client/Pupil.h"

namespace kordane {

namespace {

struct Creation : testing::Test, World {
    // Declared before player, and members are initialised in that order, so the account exists
    // when the Pupil is built on this world. The server comes from the World base, which is ready
    // before both.
    const int userId = server.addAccount();
    Pupil player{*this};

    // Accepts the hero on show without picking another, so tests that start here get the starter.
    void reachNameForm() {
        player.arrive();
        player.skipStory();
        player.tap(Pupil::THUMB);
        player.settle();
    }

    std::string nameShown() { return player.find<TextInput>()->text(); }

    // The form can open with a name already in it and typing adds to the text, so the field is
    // emptied first. The loop watches the text instead of counting key presses.
    void typeName(const std::string& name) {
        player.tap(*player.find<TextInput>());
        player.key(EditKey::End);
        while (!nameShown().empty()) player.key(EditKey::Backspace);
        player.type(name);
    }

    void confirm() {
        player.tap(Pupil::THUMB);
        player.settle();
    }
};

TEST_F(Creation, TheStoryRunsItsLengthAndEndsOnTheEnterButton) {
    player.arrive();
    const auto movie = player.find<StoryMovie>();
    EXPECT_EQ(Device::ins().frameRate, 24);

    // Each pair is a frame and whether skipping is possible there. At 24 frames a second the
    // longest stretch, from 272 to 1222, takes about 39.6 s, which fits the limit of 45 s.
    for (const auto& [frame, skippable] : {std::pair{260, false}, {272, true}, {1222, true}, {1223, false}}) {
        ASSERT_TRUE(player.waitUntil([&, wanted = frame] { return movie->currentFrame() >= wanted; }, 45s));
        EXPECT_EQ(player.sees("跳过"), skippable) << frame;
        // A tap would end the story here, so the skip zone is tried only where it must do nothing;
        // there the film may run on by a few frames but not jump.
        if (skippable) continue;
        player.tap(Pupil::SKIP_ZONE);
        EXPECT_LT(movie->currentFrame(), frame + 5);
    }
    // From frame 1223 this is about 19 frames, short of the last one, 1254, where the button
    // works.
    player.wait(0.8s);
    player.tap(Pupil::THUMB);
    EXPECT_FALSE(player.find<ChooseHero>()) << "the button was not armed yet";

    player.wait(2s);
    EXPECT_EQ(movie->currentFrame(), 1254);
    player.tap(Pupil::THUMB);
    player.wait(0.1s);
    confirm();
    EXPECT_TRUE(player.find<ChooseHero>()) << "a double tap does not choose the hero as well";
    EXPECT_EQ(Device::ins().frameRate, 60);
}

TEST_F(Creation, ADoubleTapChoosesNothingThatThePlayerHasNotSeen) {
    constexpr Seconds HUMAN_DOUBLE_TAP = 0.3s;
    player.arrive();
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("跳过"); }, 15s));
    player.tap(Pupil::SKIP_ZONE);
    player.wait(1.1s);

    player.tap(Pupil::THUMB);
    player.wait(HUMAN_DOUBLE_TAP);
    player.tap(Pupil::THUMB);
    player.step();
    EXPECT_TRUE(player.find<ChooseHero>()) << "the starter was chosen unseen";

    // The second tap, 0.3 s after the first, was ignored, while this third one, another 0.3 s
    // later, counts. The name form then ignores a quick tap in the same way.
    player.wait(HUMAN_DOUBLE_TAP);
    player.tap(Pupil::THUMB);
    ASSERT_FALSE(player.find<ChooseHero>());
    player.wait(HUMAN_DOUBLE_TAP);
    player.tap(Pupil::THUMB);
    player.settle();
    EXPECT_THAT(player.peer().calls("createUser"), testing::IsEmpty()) << "the player was made with a name unseen";
    EXPECT_NE(nameShown(), "");
}

TEST_F(Creation, ThePickedHeroAndTheTrimmedNameMakeThePlayer) {
    LocalRecord::ins().set("muteMusic", true);
    player.arrive();
    player.skipStory();
    // The first hero stands on the show spot at the start, and whichever figure is picked has to
    // move there.
    const Point showSpot = player.named("h0")->position();
    for (const auto& [figure, tale] : {std::pair{"h2", "镇守山门"}, {"h1", "唤雨人"}}) {
        player.tap(*player.named(figure));
        player.settle();
        EXPECT_EQ(player.named(figure)->position(), showSpot);
        EXPECT_TRUE(player.sees(tale));
    }
    confirm();
    EXPECT_NE(nameShown(), "");

    // An ordinary and an ideographic space: trimming leaves nothing, so no player is requested.
    typeName(" 　");
    confirm();
    EXPECT_THAT(player.peer().calls("createUser"), testing::IsEmpty());

    // Trimming removes both kinds of space at the ends, but the tag and the ampersand are part of
    // the name and must be displayed as typed.
    typeName(" <b>风&云　");
    confirm();
    const localserver::Player created = server.player(userId);
    EXPECT_EQ(created.name, "<b>风&云");
    EXPECT_EQ(created.heroes.front()->heroId, 1074021);
    EXPECT_EQ(created.guideStep, 2);
    EXPECT_TRUE(player.sees("<b>风&云，欢迎来到忍者村！澜音")) << player.describe();
    EXPECT_EQ(player.music(), "yh");
}

TEST_F(Creation, TheNameFieldHoldsNoMoreThanTheServerTakes) {
    reachNameForm();
    // The server counts code points: a family of three is five of them, a flag two.
    for (const auto& [typed, kept] :
         {std::pair{"一二三四五六七八九十甲乙丙", "一二三四五六七八九十甲乙"},
          {"👨‍👩‍👧岚谷村的守护者忍", "👨‍👩‍👧岚谷村的守护者"},
          {"🇨🇳影刃忍者霜月夜鹭之王者", "🇨🇳影刃忍者霜月夜鹭之王"}}) {
        // Each typed name has 13 code points and loses its last character: the family's 5 with 8
        // more are cut to 5 and 7, the flag's 2 with 11 more to 2 and 10.
        typeName(typed);
        EXPECT_EQ(nameShown(), kept) << typed;
    }
    // The most plain characters the server takes are seen whole, with the caret after them.
    typeName("一二三四五六七八九十甲乙");
    const auto input = player.find<TextInput>();
    const auto fields = player.all<TextField>();
    // Finds the field that draws the name, to compare the left edge of its text with that of the
    // input, both in stage coordinates. Text scrolled to follow the caret would begin further
    // left.
    const auto shown = std::ranges::find_if(fields, [&](const auto& field) { return field->text() == nameShown(); });
    ASSERT_NE(shown, fields.end());
    EXPECT_GE((*shown)->matrixToStage().apply((*shown)->textBounds()).x, input->stageBounds().x)
        << "scrolled away at the start";
    typeName("🇨🇳影刃忍者霜月夜鹭之王");
    confirm();
    EXPECT_FALSE(player.sees("名字最多12个字"));
    EXPECT_EQ(server.player(userId).name, "🇨🇳影刃忍者霜月夜鹭之王");
}

TEST_F(Creation, AFailureBringsTheFormBackWithTheNameAndTheReason) {
    // Scripted before the form opens, because the form would otherwise come with a name filled in.
    player.peer().fail("randNames");
    reachNameForm();
    player.choose("随机");
    EXPECT_EQ(nameShown(), "");
    typeName("小岚");

    player.peer().fault("createUser", "E:名字已被使用");
    confirm();
    EXPECT_TRUE(player.sees("名字已被使用"));
    // An empty answer and one whose userBase is a number instead of a record: neither yields a
    // player, and both must end in the general message with the name kept.
    for (const amf::Value& useless : {amf::Value(), amf::Value::map({{"userBase", 3}})}) {
        player.peer().answer("createUser", useless);
        confirm();
        EXPECT_TRUE(player.sees("创建用户失败"));
        EXPECT_EQ(nameShown(), "小岚");
    }

    // From here the real server answers. The name is not typed again, so this also proves that the
    // form survived three failures ready for use.
    player.peer().unscript("createUser");
    confirm();
    EXPECT_EQ(server.player(userId).heroes.front()->heroId, 1074011);
    EXPECT_EQ(Pupil::guideStep(), 2);
}

} // namespace

} // namespace kordane
