/*
 * Checks the rules of a team contest: which levels are open, what a win is worth, how teams rank,
 * how many attempts members have left, and how pushed updates and nudges are taken in. Tests fill
 * one shared contest record with teams and attempts, then build a contest over it and question
 * that contest. Since the contest writes its recounted totals back into the same record, some
 * checks read the player's own team directly. Attempts therefore have to be recorded before the
 * contest is made, and cleared between cases that share a test.
 */
#include "teams/contest/TeamContest.h"
#include "messages/base/Json.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/TeamContestAttempts.h"
#include "teams/TeamListener.h"
#include "teams/TeamMemberFixture.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/TeamContestRecords.h"

namespace velmora::test {
namespace {

/// The player in team 12 with two teammates, in an active contest against three other teams.
class TeamContestTest : public TeamMemberFixture {
protected:
    void SetUp() override {
        TeamMemberFixture::SetUp();
        detail = New<TeamContestDetailJson>();
        detail->id = 40;
        detail->state = static_cast<int>(TeamContestState::Active);
        // The end lies an hour ahead, so the contest is still running by the clock as well as by
        // its state for as long as a test takes.
        detail->endTimeUtc = static_cast<int>(Clock::UnixSeconds() + 3600);
        mine = AddTeam(kTeam, 0, 0);
        for (const int id : {kMe, 8, 9}) {
            auto member = New<TeamContestMemberJson>();
            member->id = id;
            member->attemptLimit = 3;
            // With three attempts for each of three members, a fourth failure is already past the
            // limit, which the test of remaining attempts relies on.
            mine->members.push_back(member);
        }
    }

    Ptr<TeamContestTeamJson> AddTeam(int id, int wins, int score) {
        auto team = New<TeamContestTeamJson>();
        team->id = id;
        team->wins = wins;
        team->score = score;
        detail->teams.push_back(team);
        return team;
    }

    // Appends to the own team's attempts and never replaces one, so two calls for the same level
    // and player leave two attempts. The score counts only for a win, hence its default of 0.
    void Attempt(int level, int player, TeamContestAttemptState attemptState, int score = 0) {
        AddAttempt(*mine, level, player, attemptState, score);
    }

    /// Levels 0 to count - 1 won by teammate 8, one flag each.
    void Complete(int count) {
        for (int level = 0; level < count; ++level) {
            Attempt(level, 8, TeamContestAttemptState::Won, 1);
        }
    }

    // The new contest works on the fixture's own record, not on a copy made here. Recounted wins
    // and flags thus show up in `mine`, and a later call to this method sees whatever a test has
    // changed since.
    Ptr<TeamContest> Make() const { return New<TeamContest>(detail); }

    Ptr<TeamContestDetailJson> detail;
    Ptr<TeamContestTeamJson> mine;
};

TEST_F(TeamContestTest, RecordsReadUnknownStatesAsNoneAndMissingLimitsAsEight) {
    const auto read = Json::FromJson<TeamContestDetailJson>(R"({"id": 3, "state": 7, "levelScoreLimits": [6]})");
    // The number 7 matches no known state and must not leak through as one.
    EXPECT_EQ(read->State(), TeamContestState::None);
    EXPECT_EQ(read->LevelScoreLimit(0), 6);
    // The list holds one limit, so index 1 lies past its end and -1 before its start. Both fall
    // back to 8 instead of reading outside the list.
    EXPECT_EQ(read->LevelScoreLimit(1), 8);
    EXPECT_EQ(read->LevelScoreLimit(-1), 8);
    const TeamContestLevelJson empty;
    EXPECT_EQ(empty.Score(), 0);
    EXPECT_FALSE(empty.IsComplete());
    EXPECT_EQ(ContestCultureName("zh_hans"), "zh-CN");
    EXPECT_EQ(ContestCultureName("zh_hant"), "zh-HK");
    EXPECT_EQ(ContestCultureName("pt_br"), "pt-br");
}

TEST_F(TeamContestTest, LevelsOpenTierByTierAsTheTeamCompletesThem) {
    struct Case {
        int completed;
        int index;
        bool unlocked;
    };
    // The cases sit on the edges of the tiers, whose first indexes are 0, 10, 15 and 20. With 9
    // levels won, index 9 is open but 10 is not; the tenth win opens 10 to 14. In the same way 19
    // wins leave index 20 shut, and 20 wins open everything up to 24.
    for (const Case& test : std::vector<Case>{{9, 9, true},
                                              {9, 10, false},
                                              {10, 14, true},
                                              {10, 15, false},
                                              {15, 19, true},
                                              {19, 20, false},
                                              {20, 24, true}}) {
        // Attempts of the previous case would otherwise stay and add to this one's completed
        // levels.
        mine->detail.clear();
        Complete(test.completed);
        EXPECT_EQ(Make()->IsLevelUnlocked(test.index), test.unlocked) << test.completed << " " << test.index;
    }
}

TEST_F(TeamContestTest, AWinIsWorthFiveFlagsLessTheFailuresOnAnEmptyLevelAndOneInBonusMode) {
    Attempt(3, 8, TeamContestAttemptState::Lost);
    Attempt(3, 9, TeamContestAttemptState::Timeout);
    for (int i = 0; i < 6; ++i) {
        Attempt(4, 9, TeamContestAttemptState::Lost);
    }
    Attempt(5, 8, TeamContestAttemptState::Won, 5);
    const Ptr<TeamContest> contest = Make();
    // Level 3 has two failures, so 5 - 2 = 3. Level 4 has six, which would give -1, but a win
    // never drops below 1. Level 5 is won already and has nothing left to give, while the
    // untouched level 6 keeps the full 5.
    EXPECT_EQ(contest->GetPendingFlagsForLevel(3), 3);
    EXPECT_EQ(contest->GetPendingFlagsForLevel(4), 1);
    EXPECT_EQ(contest->GetPendingFlagsForLevel(5), 0);
    EXPECT_EQ(contest->GetPendingFlagsForLevel(6), 5);

    mine->detail.clear();
    Complete(25);
    // Level 0 goes from 1 flag to 1 + 7 = 8, the limit used when the record lists none. Bonus wins
    // thus stop paying there, though level 1 still pays one.
    Attempt(0, 9, TeamContestAttemptState::Won, 7);
    const Ptr<TeamContest> bonus = Make();
    EXPECT_TRUE(bonus->IsBonusMode());
    EXPECT_EQ(bonus->GetPendingFlagsForLevel(1), 1);
    EXPECT_EQ(bonus->GetPendingFlagsForLevel(0), 0) << "level 0 holds its maximum of 8";
    EXPECT_EQ(bonus->GetFlagsForLevel(0), 8);
}

TEST_F(TeamContestTest, TheTeamsFlagsAreCappedByLevelAndTeamsAreRankedWithSharedPlaces) {
    // Only level 0 gets a limit of its own; level 1 falls back to 8 and keeps its 3 flags, so the
    // total is 4 + 3.
    detail->levelScoreLimits = {4};
    Attempt(0, 8, TeamContestAttemptState::Won, 5);
    Attempt(1, 9, TeamContestAttemptState::Won, 3);
    const Ptr<TeamContest> contest = Make();
    EXPECT_EQ(mine->wins, 2);
    EXPECT_EQ(mine->score, 7) << "level 0 adds only its maximum of 4";

    detail->levelScoreLimits.clear();
    mine->detail.clear();
    // The own team now has 2 wins and 5 flags, exactly like team 2, so both take place 2 and the
    // next team is third, not fourth. Team 3 shows that wins go before flags: its 900 flags don't
    // lift it above anyone.
    Attempt(0, 8, TeamContestAttemptState::Won, 5);
    Attempt(1, 9, TeamContestAttemptState::Won, 0);
    AddTeam(1, 3, 0);
    AddTeam(2, 2, 5);
    AddTeam(3, 0, 900);
    const Ptr<TeamContestStatsJson> stats = Make()->GetStatsJson();
    std::vector<std::pair<int, int>> ranks;
    for (const auto& team : stats->teams) {
        ranks.emplace_back(team->id, team->rank);
    }
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{1, 1}, {kTeam, 2}, {2, 2}, {3, 3}}));
    EXPECT_EQ(MyRank(*stats), 2);
}

TEST_F(TeamContestTest, MembersRunOutOfAttemptsWithoutGoingBelowNone) {
    for (int level = 0; level < 4; ++level) {
        Attempt(level, 8, TeamContestAttemptState::Lost);
    }
    Attempt(6, kMe, TeamContestAttemptState::InProgress);
    // Player 99 is not among the members and so has no limit to draw on; the attempt still puts
    // them in the map, with 0 left. Player 8 is held at 0 after four losses against a limit of 3,
    // and an attempt in progress already costs one.
    Attempt(7, 99, TeamContestAttemptState::Lost);
    const Ptr<TeamContest> contest = Make();
    const std::map<int, int> left = contest->GetRemainingAttemptsById();
    EXPECT_EQ(left, (std::map<int, int>{{kMe, 2}, {8, 0}, {9, 3}, {99, 0}}));
    EXPECT_EQ(contest->GetMyRemainingAttempts(), 2);
    EXPECT_EQ(contest->GetMyInitialAttempts(), 3);
    EXPECT_FALSE(contest->CanPlayLevel(6)) << "someone is playing it";
    EXPECT_TRUE(contest->CanPlayLevel(5));

    const Ptr<TeamContestTeamStatsJson> stats = contest->GetStatsJson()->Team(kTeam);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->Member(8)->fails, 4);
    EXPECT_EQ(stats->Member(8)->unused, 0);
    EXPECT_EQ(stats->Member(kMe)->timeouts, 1) << "an attempt in progress counts with the timeouts";
    EXPECT_TRUE(UserEligibleForRewards(*stats));
}

TEST_F(TeamContestTest, PushedAttemptsStartAndEndInPlaceAndStrangersChangeNothing) {
    const Ptr<TeamContest> contest = Make();
    const int now = static_cast<int>(Clock::UnixSeconds());
    // The third entry belongs to contest 41 and the fourth names level 25, one past the last index
    // of 24, so neither may change anything. The first is a win for which no start was recorded.
    contest->HandleAsyncLevelUpdates({{40, 2, 8, TeamContestAttemptState::Won, 5, now},
                                      {40, 3, 9, TeamContestAttemptState::InProgress, 0, now},
                                      {41, 4, 9, TeamContestAttemptState::InProgress, 0, now},
                                      {40, 25, 9, TeamContestAttemptState::InProgress, 0, now}});
    EXPECT_TRUE(contest->AttemptsForLevel(2).empty() || contest->CompletedAttemptsForLevel(2).empty());
    EXPECT_EQ(contest->ActiveAttemptsForLevel(3).size(), 1u);
    EXPECT_TRUE(contest->AttemptsForLevel(4).empty());

    // Same level and player as the attempt in progress, so this ends that attempt.
    contest->HandleAsyncLevelUpdates({{40, 3, 9, TeamContestAttemptState::Won, 4, now}});
    EXPECT_TRUE(contest->IsLevelComplete(3));
    // One win and 4 flags come from level 3 alone; the win pushed earlier for level 2, with its 5
    // flags, adds nothing.
    EXPECT_EQ(mine->wins, 1);
    EXPECT_EQ(mine->score, 4);

    contest->HandleAsyncTeamUpdates({{40, kTeam, 9, 30}, {39, kTeam, 1, 1}});
    EXPECT_EQ(mine->wins, 9) << "pushed totals stand until the next recount";
}

TEST_F(TeamContestTest, TheGiveUpWarningNamesWhatALossWouldCost) {
    PuzzleMessage puzzle;
    puzzle.teamContestID = 40;
    // Index 24 is the last level. With the other 24 won, this win would be the twenty-fifth and
    // start the bonus mode.
    puzzle.teamContestIndex = 24;
    puzzle.teamContestFlags = 5;
    Complete(24);
    EXPECT_EQ(Make()->ExtraWarningTextForPuzzle(puzzle), "CONTEXTUAL_UPSELL:TEAM_CONTEST:ENTER_BONUS_MODE");
    mine->detail.clear();
    // Nine wins are one short of the next tier, so losing now would cost the team its opening.
    Complete(9);
    EXPECT_EQ(Make()->ExtraWarningTextForPuzzle(puzzle), "CONTEXTUAL_UPSELL:TEAM_CONTEST:UNLOCK_LEVELS");
    mine->detail.clear();
    Complete(3);
    // Both teams have 3 wins, but the rival leads with 10 flags to 3. A fourth win would put the
    // player's team first, whatever its flags.
    AddTeam(1, 3, 10);
    puzzle.teamContestIndex = 5;
    EXPECT_EQ(Make()->ExtraWarningTextForPuzzle(puzzle), "CONTEXTUAL_UPSELL:TEAM_CONTEST:MOVE_RANK_FIRST");
}

TEST_F(TeamContestTest, ALevelOutsideTheContestsListsHasNoPuzzle) {
    detail->levelIDs = {9001};
    detail->puzzleScheduleIds = {900};
    detail->puzzleSetIds = {901};
    const Ptr<TeamContest> contest = Make();
    EXPECT_FALSE(contest->GetPuzzle(1));
    EXPECT_FALSE(contest->GetPuzzle(-1));
    // Now level 12 has an id, but it belongs to the second tier, and the schedule and set lists
    // still hold a single entry.
    detail->levelIDs.assign(25, 9001);
    EXPECT_FALSE(Make()->GetPuzzle(12)) << "the tier of level 12 has no schedule in the lists";
}

TEST_F(TeamContestTest, NudgesPutAMemberIntoCooldownUntilTheBackendAnswers) {
    TeamContestManager& manager = TeamContestManager::Instance();
    manager.SetCurrent(Make());
    EXPECT_EQ(manager.GetParticipantNudgeState(8), TeamContestMemberNudgeState::CanBeNudged);
    EXPECT_EQ(manager.GetParticipantNudgeState(kMe), TeamContestMemberNudgeState::IsMe);
    EXPECT_EQ(manager.GetParticipantNudgeState(55), TeamContestMemberNudgeState::NotOnTeam);
    // The cooldown starts on the player's own side, before any answer. Until one arrives the time
    // of the next nudge isn't known, which reads as -1.
    manager.Current()->AddNudgeForParticipant(8);
    EXPECT_EQ(manager.GetParticipantNudgeState(8), TeamContestMemberNudgeState::InNudgeCooldown);
    EXPECT_EQ(manager.GetParticipantTimeToNextNudge(8), -1);

    auto answer = New<TeamContestMemberNudgeInfoJson>();
    answer->id = 8;
    answer->nudgedCount = 3;
    // After three nudges, a next time of -1 means that no further one will come, so the state is
    // the maximum and not a cooldown.
    answer->nextNudgeTime = -1;
    manager.Current()->SetNudgeInfo(answer);
    EXPECT_EQ(manager.GetParticipantNudgeState(8), TeamContestMemberNudgeState::AtMaxNudges);
    EXPECT_EQ(manager.GetParticipantMaxNudges(8), 3);
}

TEST_F(TeamContestTest, RewardsGoByPlace) {
    EXPECT_EQ(TeamContestManager::RewardCoinsForRank(1), 1000);
    // Place 5 is the last that pays coins; 6 lies beyond it and 0 is no place at all, so both give
    // nothing.
    EXPECT_EQ(TeamContestManager::RewardCoinsForRank(5), 100);
    EXPECT_EQ(TeamContestManager::RewardCoinsForRank(6), 0);
    EXPECT_EQ(TeamContestManager::RewardCoinsForRank(0), 0);
    EXPECT_EQ(TeamContestManager::RewardGemsForRank(1), 0);
}

} // namespace
} // namespace velmora::test
