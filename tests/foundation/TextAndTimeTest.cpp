/*
 * Pins down the text table, the wording of times and experience, the choice of a payment id and
 * the game clock with exact expected values. The plain formatters need no setup, while tests that
 * reach shared instances create a Scope first and may then install their own log or clock. In the
 * clock tests time moves only through run, which advances the manual clock and then fires the
 * timers that are due.
 */
#include <gmock/gmock.h>

#include "foundation/consts/PlatformConst.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/utils/ExpUtil.h"
#include "foundation/utils/GUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Timers.h"

namespace kordane {

namespace {

TEST(Texts, TheCompiledTableIsCompleteAndAMissingKeyIsReported) {
    const Scope scope;
    const ProblemLog& problems = Scope::install<ProblemLog>();
    EXPECT_EQ(GUtil::language().size(), 253U);
    EXPECT_EQ(GUtil::text("combinesucs", 3, 4.0), "升级成功!  等级3->4");
    EXPECT_THAT(GUtil::text("spg1"), testing::EndsWith("<br><br>轻触继续"));
    EXPECT_TRUE(problems.lines.empty());
    EXPECT_EQ(GUtil::text("noSuchKey", 1), "");
    EXPECT_EQ(problems.lines.size(), 1U);
}

TEST(Texts, MarkersAreReplacedInOrder) {
    Language language;
    language.setLanguageXML(
        "<content><a> @0@#n@1@ @0@ </a><!-- c --><a>later</a><b>\n <![CDATA[<b> x]]> </b></content>");
    // The template's own #n becomes a line break before the arguments go in, so the #n inside
    // argument 0 stays. Markers are then replaced by rising number: the @1@ that argument 0 brings
    // in still turns into 7, but its @0@ stays. Of two entries with one key, the first wins.
    EXPECT_EQ(language.getValue("a", {"#n@0@@1@", 7}), "#n@0@7\n7 #n@0@7");
    EXPECT_EQ(language.getValue("b"), "<b> x");
}

TEST(Texts, CountdownsRoundToWholeSecondsFirst) {
    // Rounding comes before the split into units: 59'400 ms gives 59 s, but 59'500 gives 60 s and
    // so 00:01:00. An unset or negative time counts as zero.
    const std::pair<Number, const char*> cases[] = {
        {-5, "00:00:00"},       {unset, "00:00:00"},    {59'400, "00:00:59"},    {59'500, "00:01:00"},
        {3'599'600, "1:00:00"}, {3'661'000, "1:01:01"}, {86'400'000, "24:00:00"}};
    const TimeTransUtil time;
    for (const auto& [ms, text] : cases) EXPECT_EQ(time.getCountDownStr(ms), text);
    EXPECT_EQ(time.getCountDownStr(3'661'000, 2), "1:01:");
}

TEST(Texts, DurationsAndDatesReadInWords) {
    const TimeTransUtil time;
    EXPECT_EQ(time.getDHMSText(60'000), "60秒");
    EXPECT_EQ(time.getDHMSText(90'061'000), "1日1小时1分");
    EXPECT_EQ(time.getDHMSText(120'000, 3, true), "2分");
    EXPECT_EQ(time.ms2LastTime(999), "0秒");
    EXPECT_EQ(time.ms2LastTime(90'000), "1分");
    EXPECT_EQ(time.m2hAndm(150), "2小时30分");
    EXPECT_EQ(time.m2hAndm(0), "");
    constexpr Number LATE_ON_MARCH_4 = 1'393'952'705'000; // 17:05:05 UTC
    // The expected texts lie eight hours ahead of UTC, so 17:05:05 on 4 March reads as 1:05:05 on
    // 5 March.
    EXPECT_EQ(time.msToDate(LATE_ON_MARCH_4, {.year = true, .month = true, .day = true}), "2014年3月5日");
    EXPECT_EQ(time.msToDate(LATE_ON_MARCH_4, {.hours = true, .minutes = true, .seconds = true}, ":"), "1:05:05");
}

TEST(Texts, TheExperienceBarIsFullAtAndBeyondItsEnd) {
    EXPECT_EQ(ExpUtil::getExpStr(100, 100), "100/100");
    EXPECT_EQ(ExpUtil::getExpStr(120, 100), "MAX");
    EXPECT_EQ(ExpUtil::getExpRate(120, 100), 1);
    EXPECT_EQ(ExpUtil::getExpRate(25, 100), 0.25);
    EXPECT_EQ(ExpUtil::getExpRate(0, 0), 0);
}

TEST(Channels, ThePaymentIdGoesByRowNotByNumbers) {
    const Scope scope;
    EXPECT_EQ(PlatformConst::pexumIdOf(*PlatformConst::RZ_DEV), Settings::ins().pexumRzId);
    EXPECT_EQ(PlatformConst::pexumIdOf(PlatformConst::ROWS[1]), Settings::ins().pexumTqId);
}

class GameClock : public testing::Test {
protected:
    void run(int ms) {
        for (; ms > 0; ms -= 100) {
            clock.advanceMs(100);
            Timers::ins().fireDue();
        }
    }

    // Must stay above clock: members are initialised in order of declaration, and clock's
    // initialiser installs into the scope.
    Scope scope;
    ManualClock& clock = Scope::install<Clock, ManualClock>();
};

TEST_F(GameClock, FollowsTheServersTime) {
    run(10'000);
    TimerManager::startGlobalTimer(5'000'000 - 10'000, 500ms);
    // A second start changes nothing: the 5'002'000 below is the first call's 4'990'000 plus the
    // 12'000 ms run in total.
    TimerManager::startGlobalTimer(1, 500ms);
    run(2'000);
    EXPECT_EQ(TimerManager::currentTimeMs(), 5'002'000);
    TimerManager::adjustCurrentMs(7'000'000);
    TimerManager::adjustCurrentMs(unset);
    run(100);
    EXPECT_EQ(TimerManager::currentTimeMs(), 7'000'100);
}

TEST_F(GameClock, RunsHandlersAtTheFirstTickThatTheyAreDue) {
    std::string runs;
    Owner context;
    TimerManager::startGlobalTimer(0, 500ms);
    TimerManager::regTimeEventHandler(context, 700ms, [&] { runs += "a"; });
    TimerManager::regTimeEventHandler(context, 700ms, [&] {
        runs += "b";
        TimerManager::regTimeEventHandler(context, 100ms, [&] { runs += "c"; });
    });
    TimerManager::regPollEventHandler(context, 700ms, [&] { runs += "P"; });
    run(900);
    EXPECT_EQ(runs, "");
    // Ticks come every 500 ms, so what is due at 700 runs at 1'000, the poll first. The handler c,
    // registered then for 100 ms later, runs at 1'500. The poll counts its next 700 ms from 1'000
    // and so runs again at 2'000.
    run(1'100);
    EXPECT_EQ(runs, "PabcP");
    context.dispose();
    run(2'000);
    EXPECT_EQ(runs, "PabcP");
}

} // namespace

} // namespace kordane
