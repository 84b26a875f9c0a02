/*
 * Checks the order in which features register for a level's events, dialogs and reports, and the
 * rules that set a team contest level apart from a career one. The order tests walk a hub's
 * registered contributions by name and compare them with a written list. The rule tests build a
 * puzzle message by hand, pass it to the shared level functions and read back lives, moves,
 * hardness, coins and dialog settings. A contest id on the message is what turns a plain level
 * into a contest one.
 */
#include "puzzle/control/LevelHooks.h"
#include "config/player/PlayerLives.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/LevelStartPanels.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/LoseDialogLevelKinds.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "game/levels/BonusManager.h"
#include "game/levels/LevelReport.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelRules.h"
#include "support/PlayerFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class LevelHooksTest : public PlayerFixture {};

/// The names of the hub's contributions that are among `known`, in the hub's order. A new feature may slot in anywhere.
template <class Hub>
std::vector<std::string> KnownInOrder(const std::vector<std::string>& known) {
    std::vector<std::string> names;
    for (const auto& item : Contributions<Hub>::All()) {
        // Names outside `known` are skipped, but a known name that is missing, registered twice or
        // out of place still changes the result. With {"pvp", "vip"} as `known`, a hub holding
        // pvp, new, vip gives {"pvp", "vip"}, while vip, pvp gives the reverse and fails.
        if (std::ranges::find(known, item.name) != known.end()) {
            names.push_back(item.name);
        }
    }
    return names;
}

TEST_F(LevelHooksTest, TheEventsHearOfALevelInTheOrderTheyAlwaysHave) {
    // The list serves both as the filter and as the expected result, so renaming a contribution
    // fails here just as moving it does.
    const std::vector<std::string> levelHooks{"energy",
                                              "streak chest",
                                              "season pass",
                                              "sweepstakes",
                                              "chest",
                                              "boost streak",
                                              "team chest",
                                              "leaderboards",
                                              "piggy bank",
                                              "vip",
                                              "pvp",
                                              "tournament",
                                              "paid boosts",
                                              "super rainbow",
                                              "survival streak",
                                              "total wins",
                                              "infinite energy boost",
                                              "three round streak"};
    EXPECT_EQ(KnownInOrder<LevelHooks>(levelHooks), levelHooks);
    const std::vector<std::string> drops{"lte", "pvp", "tournament", "vip"};
    EXPECT_EQ(KnownInOrder<CurrencyDrops>(drops), drops);
    const std::vector<std::string> forfeits{
        "lte", "colour leaderboards", "infinite energy boost", "season pass", "sweepstakes", "pvp", "tournament",
        "vip"};
    EXPECT_EQ(KnownInOrder<CurrencyLoseWarnings>(forfeits), forfeits);
    const std::vector<std::string> warnings{"survival streak", "boost streak", "streak chest", "first win coin bonus",
                                            "round streak race"};
    EXPECT_EQ(KnownInOrder<FeatureLoseWarnings>(warnings), warnings);
    const std::vector<std::string> tracking{"boost streak", "lte", "colour leaderboards"};
    EXPECT_EQ(KnownInOrder<ForfeitTracking>(tracking), tracking);
    // These steps are picked by a flag and not by name, so this list is exact: a new win step with
    // `afterPickups` set fails the test until its name is added here.
    std::vector<std::string> afterPickups;
    for (const auto& item : Contributions<LevelWinSteps>::All()) {
        if (item.entry.afterPickups) {
            afterPickups.push_back(item.name);
        }
    }
    EXPECT_EQ(afterPickups, (std::vector<std::string>{"event popups", "super rainbow"}));
}

TEST_F(LevelHooksTest, TheLevelStartShowsTheRacesClaimsThenJoinsThenProgressAndTheReportsKeepTheirOrder) {
    // The three races keep the same order among themselves within the claims, the joins and the
    // progress panels. Leaderboards has an entry among the claims alone, after those of the races.
    const std::vector<std::string> panels{"infinite energy boost claim", "total wins claim",
                                          "three round streak claim",    "leaderboards claim",
                                          "infinite energy boost join",  "total wins join",
                                          "three round streak join",     "infinite energy boost progress",
                                          "total wins progress",         "three round streak progress"};
    EXPECT_EQ(KnownInOrder<LevelStartPanels>(panels), panels);
    const std::vector<std::string> reports{"pvp", "vip", "team contest"};
    EXPECT_EQ(KnownInOrder<LevelReportEvents>(reports), reports);
}

TEST_F(LevelHooksTest, ALevelCostsALifeThatAWinOrAnEarlyExitGivesBackAndATeamContestCostsNone) {
    const auto puzzle = New<PuzzleMessage>();
    puzzle->level = 3;
    const AppBoardLevelState board;
    // One result serves the whole test. The contest id set on the message further down has to show
    // through it, or the last check would see a career level.
    const LevelResult result{puzzle, board};
    struct Case {
        LevelOutcome outcome;
        int energyAfter;
    };
    // A full store is 5 and the start takes it to 4. A win or an early exit puts the life back,
    // while a quit or a loss leaves 4.
    for (const Case c : {Case{LevelOutcome::Win, 5}, Case{LevelOutcome::EarlyExit, 5}, Case{LevelOutcome::Quit, 4},
                         Case{LevelOutcome::Loss, 4}}) {
        // Quit and Loss leave the store one short, so without the refill the Loss round would
        // begin at 4 and read 3 after the start.
        UserLives().RefillEnergy();
        LevelHooks::Started(result);
        EXPECT_EQ(UserLives().Energy(), 4);
        LevelHooks::Ended(result, c.outcome);
        EXPECT_EQ(UserLives().Energy(), c.energyAfter) << EnumName(c.outcome);
    }

    // A loss gave no life back in the rounds above, so ending at 5 here shows that the start took
    // none.
    UserLives().RefillEnergy();
    puzzle->teamContestID = 7;
    LevelHooks::Started(result);
    LevelHooks::Ended(result, LevelOutcome::Loss);
    EXPECT_EQ(UserLives().Energy(), 5);
}

TEST_F(LevelHooksTest, AContestLevelIsOfItsOwnKindWhichSetsItsMovesHardnessNumberAndCoins) {
    PuzzleMessage career;
    career.level = 12;
    career.resourceAmount = 20;
    // A career level has no kind of its own, so `Of` returns null and a caller must allow for
    // that.
    EXPECT_EQ(LevelKinds::Of(career), nullptr);
    EXPECT_TRUE(LevelKinds::CostsEnergy(career));
    EXPECT_EQ(DisplayLevel(career), "12");

    struct Case {
        int index;
        int moves;
        bool hard;
        bool superHard;
    };
    // The contest's later tiers grant a shrinking share of the level's moves, and so count as harder.
    for (const Case c : {Case{2, 20, false, false}, Case{16, 16, true, false}, Case{24, 14, true, true}}) {
        PuzzleMessage contest;
        contest.resourceAmount = 20;
        contest.teamContestID = 7;
        contest.teamContestIndex = c.index;
        ASSERT_NE(LevelKinds::Of(contest), nullptr);
        EXPECT_TRUE(LevelKinds::ApartFromCareer(contest));
        EXPECT_FALSE(LevelKinds::CostsEnergy(contest));
        EXPECT_EQ(ResourceAmount(contest), c.moves) << c.index;
        EXPECT_EQ(IsHardLevel(contest), c.hard) << c.index;
        EXPECT_EQ(IsSuperHardLevel(contest), c.superHard) << c.index;
        // A hard level doubles the score from 2 to 4, and being super hard as well adds nothing
        // further.
        EXPECT_EQ(TeamChestScore(contest), c.hard ? 4 : 2) << c.index;
        // The contest index counts from zero and the player's number from one, so index 24 shows
        // as "25".
        EXPECT_EQ(DisplayLevel(contest), Concat(c.index + 1));
        // The basic reward is the same 100 coins in the three tiers tried, and the move bonus is
        // zero even when asked for 5.
        EXPECT_EQ(BonusManager::GetBasicRewardRaw(contest), 100);
        EXPECT_EQ(BonusManager::GetMoveBonusRaw(contest, 5), 0);
    }
}

TEST_F(LevelHooksTest, AContestLevelGetsTheContestsOwnLoseDialogAndAPlainLevelTheUsualOne) {
    PuzzleMessage puzzle;
    // A message without a contest id yields null, which stands for the usual lose dialog.
    EXPECT_EQ(LoseDialogLevelKinds::Of(puzzle), nullptr);
    puzzle.teamContestID = 7;
    const LoseDialogLevelKinds::Entry* kind = LoseDialogLevelKinds::Of(puzzle);
    // An assertion and not an expectation, because the lines below read through the pointer.
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->placement, "Team_Contest_Extra_Moves_More");
    EXPECT_EQ(kind->videoSource, "endGameTeamContest");
    EXPECT_EQ(kind->maxVideos, 2);
}

} // namespace
} // namespace velmora::test
