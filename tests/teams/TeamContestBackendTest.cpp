#include "app/backend/ClientFixture.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "teams/TeamAPI.h"
#include "teams/contest/TeamContestAPI.h"

#include <cstdlib>

namespace velmora::test {
namespace {

/// A leader of level 250 with twelve bot members, against one backend with its bot teams and its debug calls on.
class TeamContestBackendTest : public ClientFixture {
protected:
    void SetUp() override {
        setenv("VELMORA_CONTEST_DEBUG", "1", 1);
        Launch("leader");
        ASSERT_TRUE(Login());
        Tracker::User()->level = 250;
        ASSERT_TRUE(get<0>(Await<bool>(
            [](auto done) { TeamAPI::Instance().CreateTeam("Gardeners", "", "cat", 200, false, "FR", 3600, done); })));
        for (int bot = 0; bot < 12; ++bot) {
            ASSERT_TRUE(Debug(0, 0, -1, "addBotMember"));
        }
    }

    void TearDown() override { unsetenv("VELMORA_CONTEST_DEBUG"); }

    static TeamContestAPI& API() { return TeamContestAPI::Instance(); }

    static bool Debug(int contest, int level, int user, const std::string& action) {
        const auto [ok] = Await<bool>([&](auto done) {
            API().DebugUpdate(
                contest, level, user, action, [done] { done(true); }, [done](std::string) { done(false); });
        });
        return ok;
    }

    static Ptr<TeamContestDetailJson> Current() {
        return get<0>(Await<Ptr<TeamContestDetailJson>>(
            [](auto done) { API().Current(done, [done](std::string) { done(nullptr); }); }));
    }

    static std::string Update(int contest, int level, const std::string& action) {
        return get<0>(Await<std::string>(
            [&](auto done) { API().Update(contest, level, action, "0", "", "", "", [done] { done(""); }, done); }));
    }

    /// The server's timed work, after the seconds given.
    void Pass(int seconds) {
        Clock::Simulate(Clock::UnixSeconds() + seconds);
        server.RunTimedWork();
    }
};

TEST_F(TeamContestBackendTest, ALeaderEnrolsTheTeamIsMatchedAndAWinOnAFreshLevelIsWorthItsFlagsOnce) {
    EXPECT_EQ(Current()->id, 0);
    API().Enroll(nullptr);
    const Ptr<TeamContestDetailJson> pending = Current();
    ASSERT_EQ(pending->State(), TeamContestState::Pending);
    Pass(10);
    const Ptr<TeamContestDetailJson> active = Current();
    ASSERT_EQ(active->State(), TeamContestState::Active);
    EXPECT_EQ(active->teams.size(), 5u);
    EXPECT_EQ(active->levelIDs.size(), 25u);
    const int contest = active->id;

    EXPECT_EQ(Update(contest, 12, "start").substr(0, 1), "1") << "level 13 opens at ten completed levels";
    int level = 0;
    while (level < 25 && !Update(contest, level, "start").empty()) {
        ++level;
    }
    ASSERT_LT(level, 10);
    EXPECT_EQ(Update(contest, level, "fail"), "");
    ASSERT_EQ(Update(contest, level, "start"), "");
    EXPECT_EQ(Update(contest, level, "win"), "");
    EXPECT_EQ(Update(contest, level, "win"), "") << "a result sent again is acknowledged";

    const Ptr<TeamContestDetailJson> after = Current();
    int flags = 0;
    for (const auto& team : after->teams) {
        for (const auto& detail : team->detail) {
            if (detail->index == level) {
                flags = detail->Score();
            }
        }
    }
    EXPECT_EQ(flags, 4) << "one failure before the win";
}

TEST_F(TeamContestBackendTest, TenCompletedLevelsOpenTheSecondTierAndTheEndPaysTrophiesByPlace) {
    API().Enroll(nullptr);
    ASSERT_EQ(Current()->State(), TeamContestState::Pending);
    Pass(10);
    const int contest = Current()->id;
    for (int level = 0; level < 10; ++level) {
        Debug(contest, level, -1000, "teamWinLevel");
    }
    EXPECT_EQ(Update(contest, 12, "start"), "");
    Debug(contest, 0, -1, "expireSoon");
    Pass(120);
    EXPECT_EQ(Current()->id, 0) << "a finished contest is no longer the current one";
    const auto stats = get<0>(Await<std::vector<Ptr<TeamContestStatsJson>>>(
        [&](auto done) { API().Stats({contest}, done, [done](std::string) { done({}); }); }));
    ASSERT_EQ(stats.size(), 1u);
    ASSERT_EQ(stats[0]->teams.size(), 5u);
    const Ptr<TeamContestTeamStatsJson> first = stats[0]->teams[0];
    EXPECT_EQ(first->rank, 1);
    EXPECT_EQ(first->trophies - first->startingTrophies, 100);
    const auto again = get<0>(Await<std::vector<Ptr<TeamContestStatsJson>>>(
        [&](auto done) { API().Stats({contest}, done, [done](std::string) { done({}); }); }));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->teams[0]->trophies, first->trophies) << "the standings are kept for good";
}

} // namespace
} // namespace velmora::test
