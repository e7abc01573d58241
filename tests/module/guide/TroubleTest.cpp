#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "foundation/service/Resync.h"
#include "support/client/Holdings.h"
#include "support/client/LoseAnswer.h"
#include "support/client/Pupil.h"

namespace kordane {
namespace {

using namespace std::chrono_literals;

/// The call of a step by which the server's books take its lesson in, after `spared` others of its kind in the step.
struct StepCall {
    int step;
    const char* operation;
    size_t spared = 0;
};

enum class Trouble : uint8_t {
    NONE,
    CLOSED_BEFORE_CALL, ///< the game ends before the server has the step's call
    CLOSED_AFTER_ANSWER,
    CLOSED_BEFORE_SAVE, ///< at the panel that ends the step, before the server has the save
    CALL_LOST,          ///< the server carries the call out, and its answer is lost
    CALL_LOST_OFFLINE,  ///< so, and no call reaches the server for a minute after
    SAVE_LOST,
    SAVE_LOST_OFFLINE,
};

constexpr std::chrono::minutes OUTAGE{1};
constexpr auto LONGEST_BLANK = 5s;

std::string_view nameOf(Trouble trouble) {
    constexpr std::string_view NAMES[] = {"no trouble",
                                          "closed before the call",
                                          "closed after the answer",
                                          "closed before the save",
                                          "the call's answer lost",
                                          "the call's answer lost, then offline",
                                          "the save's answer lost",
                                          "the save's answer lost, then offline"};
    return NAMES[static_cast<size_t>(trouble)];
}

/// What of the server's books tells how the guide went, one line for each part.
std::string ledger(const localserver::Player& books) {
    std::string text = fmt::format(
        "step {}\ngold {}, crystals {}\nlevel {}, experience {}\ngates won {} of {}\n"
        "login streak {}\n",
        books.guideStep, books.gold, books.crystals, books.level, books.exp, books.gateWins, books.gateFights,
        books.loginStreak);
    if (!books.heroes.empty()) {
        const localserver::OwnedHero& starter = *books.heroes.front();
        text += fmt::format("starter {} at level {}, experience {}\n", starter.heroId, starter.level, starter.exp);
    }
    // Who stands where depends on the order in which the client lists the heroes, which a restart may change.
    std::vector<int> kinds;
    std::vector<int> positions;
    for (const auto& hero : books.lineUp()) {
        kinds.push_back(hero->heroId);
        positions.push_back(hero->position);
    }
    std::ranges::sort(kinds);
    std::ranges::sort(positions);
    text += fmt::format("line-up {} at {}\nworn:", fmt::join(kinds, " "), fmt::join(positions, " "));
    for (const auto& piece : books.equips) {
        const auto wearer = std::ranges::find(books.heroes, piece->wearerId, &localserver::OwnedHero::id);
        if (wearer != books.heroes.end()) text += fmt::format(" {} at {}", piece->equipId, (*wearer)->position);
    }
    return text + "\n";
}

/// How a run of the guide ended.
struct Outcome {
    std::string books;
    size_t served = 0; ///< calls of the step's operation that the server carried out
    std::chrono::milliseconds longestBlank{0};
};

/// So far in this test, for a run that has to stop at its own.
int fatalFailures() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failures += result.GetTestPartResult(part).fatally_failed();
    return failures;
}

size_t servedCalls(const LocalServer& server, const std::string& operation) {
    return static_cast<size_t>(std::ranges::count_if(server.calls(), [&](const std::string& call) {
        const size_t point = call.find('.');
        return call.substr(point + 1) == operation + " ok";
    }));
}

class GuideTrouble : public testing::TestWithParam<StepCall> {
protected:
    /// From step 2 to the end of the guide, with that trouble at the step.
    Outcome play(Trouble trouble) {
        const StepCall& at = GetParam();
        World world;
        const int userId = world.server.addPlayerAtGuideStep(2);
        const int failedBefore = fatalFailures();
        Outcome outcome;
        const auto closes = trouble == Trouble::CLOSED_BEFORE_CALL || trouble == Trouble::CLOSED_AFTER_ANSWER ||
                            trouble == Trouble::CLOSED_BEFORE_SAVE;
        if (closes) {
            Pupil player(world);
            player.arrive();
            reachStep(player);
            closeDuringStep(player, trouble);
            outcome.longestBlank = player.longestBlankMask();
            if (fatalFailures() > failedBefore) return outcome;
        }

        Pupil player(world);
        player.arrive();
        if (trouble == Trouble::CALL_LOST || trouble == Trouble::CALL_LOST_OFFLINE || trouble == Trouble::SAVE_LOST ||
            trouble == Trouble::SAVE_LOST_OFFLINE) {
            reachStep(player);
            const bool ofSave = trouble == Trouble::SAVE_LOST || trouble == Trouble::SAVE_LOST_OFFLINE;
            const bool offline = trouble == Trouble::CALL_LOST_OFFLINE || trouble == Trouble::SAVE_LOST_OFFLINE;
            loseOneAnswerTo(player, ofSave ? "saveGuideStep" : at.operation, ofSave ? 0 : at.spared,
                            offline ? OUTAGE : 0ms);
        }
        // Step by step, so that no step's hints count against another's.
        while (Pupil::guideStep() != 0 && fatalFailures() == failedBefore) {
            const int step = Pupil::guideStep();
            player.followUntil([step] { return Pupil::guideStep() != step; });
        }
        // What the client asked again for after a call in doubt has come.
        EXPECT_TRUE(player.waitUntil([] { return !Resync::ins().settling(); }, 3min));
        player.settle();
        EXPECT_FALSE(player.isGuided()) << player.describe();
        EXPECT_TRUE(holdsAsServer(player, world.server, userId));
        outcome.books = ledger(world.server.player(userId));
        outcome.served = servedCalls(world.server, at.operation);
        outcome.longestBlank = std::max(outcome.longestBlank, player.longestBlankMask());
        return outcome;
    }

private:
    /// Follows the guide to the start of the step.
    void reachStep(Pupil& player) {
        const int step = GetParam().step;
        player.followUntil([step] { return Pupil::guideStep() == step; });
        _callsBefore = player.peer().calls(GetParam().operation).size();
        _savesBefore = player.peer().calls("saveGuideStep").size();
    }

    void closeDuringStep(Pupil& player, Trouble trouble) {
        const StepCall& at = GetParam();
        const auto calls = [&] { return player.peer().calls(at.operation).size() - _callsBefore; };
        if (trouble == Trouble::CLOSED_BEFORE_SAVE) {
            player.peer().hold("saveGuideStep");
            player.followUntil([&] { return player.peer().calls("saveGuideStep").size() > _savesBefore; });
            return;
        }
        if (trouble == Trouble::CLOSED_BEFORE_CALL) {
            player.followUntil([&] { return calls() == at.spared; });
            // The call goes out, and the server never has it.
            player.peer().hold(at.operation);
        }
        player.followUntil([&] { return calls() > at.spared; });
        player.settle();
    }

    size_t _callsBefore = 0;
    size_t _savesBefore = 0;
};

TEST_P(GuideTrouble, EndsAsARunWithoutTrouble) {
    const Outcome untroubled = play(Trouble::NONE);
    ASSERT_FALSE(HasFailure());
    for (const Trouble trouble :
         {Trouble::CLOSED_BEFORE_CALL, Trouble::CLOSED_AFTER_ANSWER, Trouble::CLOSED_BEFORE_SAVE, Trouble::CALL_LOST,
          Trouble::CALL_LOST_OFFLINE, Trouble::SAVE_LOST, Trouble::SAVE_LOST_OFFLINE}) {
        SCOPED_TRACE(nameOf(trouble));
        const Outcome troubled = play(trouble);
        EXPECT_EQ(troubled.books, untroubled.books);
        if (trouble == Trouble::CALL_LOST || trouble == Trouble::CALL_LOST_OFFLINE)
            EXPECT_EQ(troubled.served, untroubled.served) << "a call that the server has carried out is sent again";
        EXPECT_LE(troubled.longestBlank, LONGEST_BLANK);
    }
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideTrouble,
                         testing::Values(StepCall{2, "saveEmbattle"}, StepCall{3, "saveEmbattle", 1},
                                         StepCall{4, "fightPveGateV2"}, StepCall{5, "compoundHero"},
                                         StepCall{6, "equip"}, StepCall{7, "selectedHerosAwardItem"},
                                         StepCall{8, "acquireDailyLogin"}),
                         [](const auto& each) { return "Step" + std::to_string(each.param.step); });

} // namespace
} // namespace kordane
