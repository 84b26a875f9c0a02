#include "app/App.h"
#include "config/player/AppUser.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/BackendReplies.h"
#include "teams/TeamListener.h"
#include "teams/TeamMemberFixture.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"

#include <limits>

namespace velmora::test {
namespace {

/// The player in team 12, whose running contest the backend describes as it likes.
class TeamContestHostileReplyTest : public TeamMemberFixture {
protected:
    /// The contest of the reply, its teams these, as the contest's fetch takes it.
    static Ptr<TeamContest> Contest(std::string_view teams) {
        const auto reply = ReplyFromBody<TeamContestResponseJson>(
            Concat(R"({"success":true,"contest":{"id":40,"state":2,"endTimeUtc":)", Clock::UnixSeconds() + 3600,
                   R"(,"teams":)", teams, "}}"));
        return reply->contest ? New<TeamContest>(reply->contest) : nullptr;
    }

    /// The places of the teams, as the contest's standings show them.
    static std::vector<std::pair<int, int>> Places(const TeamContest& contest) {
        std::vector<std::pair<int, int>> places;
        const Ptr<TeamContestStatsJson> stats = contest.GetStatsJson();
        for (const Ptr<TeamContestTeamStatsJson>& team : stats->teams) {
            places.emplace_back(team->id, team->rank);
        }
        return places;
    }
};

TEST_F(TeamContestHostileReplyTest, RivalsWithTheLargestFiguresRankFirstRatherThanWrappingToLast) {
    // The player's team has won one level for 3 flags.
    const std::string mine = Concat(R"({"id":)", kTeam, R"(,"members":[{"id":7,"attemptLimit":3}],)",
                                    R"("detail":[{"index":0,"attempts":[{"playerID":7,"score":3,"state":1}]}]})");
    const BodyCase<std::vector<std::pair<int, int>>> kCases[] = {
        {"a rival with more flags", R"({"id":1,"wins":1,"score":5})", {{1, 1}, {kTeam, 2}}},
        {"a rival with the most wins an integer holds",
         R"({"id":1,"wins":2147483647,"score":0})",
         {{1, 1}, {kTeam, 2}}},
        {"a rival with the most flags an integer holds",
         R"({"id":1,"wins":1,"score":2147483647})",
         {{1, 1}, {kTeam, 2}}},
        {"a rival below nothing", R"({"id":1,"wins":-2147483648,"score":-2147483648})", {{kTeam, 1}, {1, 2}}},
        {"a rival beyond every integer", R"({"id":1,"wins":1e300,"score":"many"})", {{kTeam, 1}, {1, 2}}},
    };
    for (const auto& c : kCases) {
        const Ptr<TeamContest> contest = Contest(Concat("[", mine, ",", c.body, "]"));
        ASSERT_TRUE(contest) << c.what;
        EXPECT_EQ(Places(*contest), c.expected) << c.what;
    }
}

TEST_F(TeamContestHostileReplyTest, AttemptsScoredAtTheLargestIntegersNeitherWrapNorTakeFlagsAway) {
    const Ptr<TeamContest> contest = Contest(Concat(
        R"([{"id":)", kTeam, R"(,"members":[{"id":7,"attemptLimit":3},{"id":8,"attemptLimit":3}],"detail":[)",
        R"({"index":0,"attempts":[{"playerID":7,"score":2147483647,"state":1},{"playerID":8,"score":2147483647,"state":1}]},)",
        R"({"index":1,"attempts":[{"playerID":8,"score":-2147483648,"state":1},{"playerID":8,"score":-5,"state":1}]}]}])"));
    ASSERT_TRUE(contest);
    EXPECT_EQ(contest->GetFlagsForLevel(0), std::numeric_limits<int>::max());
    EXPECT_EQ(contest->GetFlagsForLevel(1), 0);
    const Ptr<TeamContestTeamStatsJson> mine = contest->GetStatsJson()->Team(kTeam);
    ASSERT_TRUE(mine);
    EXPECT_GE(mine->score, 0);
    for (const Ptr<TeamContestMemberStatsJson>& member : mine->members) {
        EXPECT_GE(member->score, 0) << member->id;
    }
    EXPECT_EQ(mine->members.at(0)->id, 8) << "of two members at the most flags, the one of more wins leads";
}

// The last contest whose results were handled is kept as a mark, and one at or below it is never paid again. A mark of
// the largest id would hold back every later contest for good, but it takes two bad replies that agree: the team's
// list naming that contest, and standings that answer for it. Either alone leaves the next contest's results to come.
TEST_F(TeamContestHostileReplyTest, AContestOfTheLargestIdInOneReplyHoldsBackNoLaterContestsResults) {
    constexpr int kMost = std::numeric_limits<int>::max();
    TeamContestManager& manager = TeamContestManager::Instance();
    const int& mark = App::User().Saved(kSavedLastRewardedTeamContestId);
    /// The team's list of contests, and the standings that the backend's answer holds, as a reload takes them.
    auto reply = [&](std::vector<int> listed, std::string_view standings) {
        PlayerTeam::Team()->contestIds = std::move(listed);
        const auto read = ReplyFromBody<TeamContestResponseJson>(Concat(R"({"success":true,"stats":)", standings, "}"));
        for (const Ptr<TeamContestStatsJson>& stats : read->stats) {
            manager.CacheStats(stats);
        }
        manager.ShowResultDialogIfNeeded();
    };
    reply({40, kMost}, R"([{"id":40,"teams":[]}])");
    EXPECT_EQ(mark, 40) << "a listed contest that no standings answer for is not the latest";
    reply({40, 41}, R"([{"id":41,"teams":[]}])");
    EXPECT_EQ(mark, 41);
    reply({40, 41, 42}, Concat(R"([{"id":42,"teams":[]},{"id":)", kMost, R"(,"teams":[]}])"));
    EXPECT_EQ(mark, 42) << "standings for a contest that the team's list does not name are not the team's";
    reply({40, 41, 42, 43}, R"([{"id":43,"teams":[]}])");
    EXPECT_EQ(mark, 43);
}

} // namespace
} // namespace velmora::test
