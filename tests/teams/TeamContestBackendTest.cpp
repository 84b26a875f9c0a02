/*
 * Drives team contests end to end: calls made as the logged-in player reach a backend run by the
 * test, and the tests then read what the backend and the game each hold. The set-up builds the
 * team, and all tests but the last enrol and match it first. The static helpers turn callbacks
 * into return values, so that a test reads as a row of steps. The API asks the backend directly
 * while TeamContestManager keeps its own copy, so a test must load the team and contest before it
 * looks through the manager.
 */
#include "app/backend/ClientFixture.h"
#include "app/backend/WebSocketManager.h"
#include "config/player/PlayerWallet.h"
#include "engine/scene/GameObject.h"
#include "messages/app/ClientEvent.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestDebugTools.h"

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
        // ASSERT_TRUE leaves SetUp at the first refusal, and a fatal failure in SetUp keeps the
        // test body from running, so no test plays with a smaller team.
        for (int bot = 0; bot < 12; ++bot) {
            ASSERT_TRUE(Debug(0, 0, -1, "addBotMember"));
        }
    }

    // The variable belongs to the whole process and would otherwise still be set for later tests
    // in the same run.
    void TearDown() override { unsetenv("VELMORA_CONTEST_DEBUG"); }

    static TeamContestAPI& API() { return TeamContestAPI::Instance(); }

    // Folds the success and error callbacks into one bool. The error's text is dropped, so a
    // caller learns that an action was refused but not why.
    static bool Debug(int contest, int level, int user, const std::string& action) {
        const auto [ok] = Await<bool>([&](auto done) {
            API().DebugUpdate(
                contest, level, user, action, [done] { done(true); }, [done](std::string) { done(false); });
        });
        return ok;
    }

    // Null when the call fails. Being in no contest is no failure: it gives a detail whose id is
    // 0.
    static Ptr<TeamContestDetailJson> Current() {
        return get<0>(Await<Ptr<TeamContestDetailJson>>(
            [](auto done) { API().Current(done, [done](std::string) { done(nullptr); }); }));
    }

    // An empty string means accepted and any other text is the backend's refusal, so
    // `!Update(...).empty()` reads as "refused".
    static std::string Update(int contest, int level, const std::string& action) {
        return get<0>(Await<std::string>(
            [&](auto done) { API().Update(contest, level, action, "0", "", "", "", [done] { done(""); }, done); }));
    }

    /// The player's team, then its contest and the standings of its finished ones, as the game holds them.
    static void LoadTeamAndContest() {
        Await<bool, Ptr<TeamProfileJson>>([](auto done) { TeamListener::Instance().Reload(done); });
        TeamContestManager& manager = TeamContestManager::Instance();
        manager.Reload();
        EXPECT_TRUE(StepUntil([&manager] { return manager.Current() != nullptr; }));
        // If the manager already holds a contest, the wait above can end at once; this second
        // gives the new replies time to arrive.
        Advance(1);
    }

    /// Enrols the team, waits until the backend has it, and lets the backend match it.
    void EnrollAndMatch() {
        API().Enroll(nullptr);
        // Enroll is given no callback, so the state is polled instead: up to 20 tries, 0.1 seconds
        // apart.
        for (int tries = 0; tries < 20 && Current()->State() != TeamContestState::Pending; ++tries) {
            Advance(0.1);
        }
        ASSERT_EQ(Current()->State(), TeamContestState::Pending);
        Pass(10);
    }

    /// The server's timed work, after the seconds given.
    void Pass(int seconds) {
        // The clock moves before the timed work runs, so that the work finds its deadlines already
        // passed.
        Clock::Simulate(Clock::UnixSeconds() + seconds);
        server->RunTimedWork();
    }
};

TEST_F(TeamContestBackendTest, ALeaderEnrolsTheTeamIsMatchedAndAWinOnAFreshLevelIsWorthItsFlagsOnce) {
    EXPECT_EQ(Current()->id, 0);
    EnrollAndMatch();
    const Ptr<TeamContestDetailJson> active = Current();
    ASSERT_EQ(active->State(), TeamContestState::Active);
    EXPECT_EQ(active->teams.size(), 5u);
    EXPECT_EQ(active->levelIDs.size(), 25u);
    const int contest = active->id;

    // Indexes count from 0, so index 12 is level 13. Only the first character of the refusal is
    // compared; had the start been accepted, the empty string would fail the check.
    EXPECT_EQ(Update(contest, 12, "start").substr(0, 1), "1") << "level 13 opens at ten completed levels";
    int level = 0;
    // The condition itself starts the level: when the loop stops below 25, the player already has
    // an attempt running there. A refused level is passed over.
    while (level < 25 && !Update(contest, level, "start").empty()) {
        ++level;
    }
    ASSERT_LT(level, 10);
    EXPECT_EQ(Update(contest, level, "fail"), "");
    // The failure ended the first attempt, so the win needs a start of its own.
    ASSERT_EQ(Update(contest, level, "start"), "");
    EXPECT_EQ(Update(contest, level, "win"), "");
    EXPECT_EQ(Update(contest, level, "win"), "") << "a result sent again is acknowledged";

    const Ptr<TeamContestDetailJson> after = Current();
    // Stays 0 if no team has an entry for the level, so a win that was lost fails the check as
    // well. The win sent twice must not add to the 4.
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
    EnrollAndMatch();
    const int contest = Current()->id;
    // Indexes 0 to 9 make the ten completed levels. These calls are not checked one by one; the
    // start of index 12, refused in the test above, shows that they counted.
    for (int level = 0; level < 10; ++level) {
        Debug(contest, level, -1000, "teamWinLevel");
    }
    EXPECT_EQ(Update(contest, 12, "start"), "");
    // Both steps are needed: the action brings the end near, and the jump of 120 seconds carries
    // the clock past it, so that the timed work closes the contest.
    Debug(contest, 0, -1, "expireSoon");
    Pass(120);
    EXPECT_EQ(Current()->id, 0) << "a finished contest is no longer the current one";
    const auto stats = get<0>(Await<std::vector<Ptr<TeamContestStatsJson>>>(
        [&](auto done) { API().Stats({contest}, done, [done](std::string) { done({}); }); }));
    ASSERT_EQ(stats.size(), 1u);
    ASSERT_EQ(stats[0]->teams.size(), 5u);
    const Ptr<TeamContestTeamStatsJson> first = stats[0]->teams[0];
    EXPECT_EQ(first->rank, 1);
    // The gain is measured from the trophies the team started with, so the check holds whatever
    // that figure was.
    EXPECT_EQ(first->trophies - first->startingTrophies, 100);
    // Asked a second time to show that reading the standings does not pay the trophies again.
    const auto again = get<0>(Await<std::vector<Ptr<TeamContestStatsJson>>>(
        [&](auto done) { API().Stats({contest}, done, [done](std::string) { done({}); }); }));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->teams[0]->trophies, first->trophies) << "the standings are kept for good";
}

TEST_F(TeamContestBackendTest, AFinishedContestPaysItsPlaceOnceAndNeverAnEarlierContestAgain) {
    EnrollAndMatch();
    const int contest = Current()->id;
    ASSERT_EQ(Update(contest, 0, "start"), "");
    ASSERT_EQ(Update(contest, 0, "win"), "");
    for (int level = 1; level < 10; ++level) {
        Debug(contest, level, -1000, "teamWinLevel");
    }
    Debug(contest, 0, -1, "expireSoon");
    Pass(120);
    LoadTeamAndContest();
    TeamContestManager& manager = TeamContestManager::Instance();
    ASSERT_EQ(manager.History().size(), 1u);
    // Read after the load and just before the dialog, so the difference is what the dialog call
    // alone pays.
    const int coins = UserWallet().Coins();
    EXPECT_TRUE(manager.ShowResultDialogIfNeeded());
    EXPECT_EQ(UserWallet().Coins(), coins + 1000) << "first place, no league yet";
    EXPECT_FALSE(manager.ShowResultDialogIfNeeded());
    EXPECT_EQ(UserWallet().Coins(), coins + 1000);

    // Leaving and joining again lists the contest anew; a contest at or below the last one paid pays nothing.
    kSavedLastRewardedTeamContestId.Of(Tracker::User()) = contest + 1;
    EXPECT_FALSE(manager.ShowResultDialogIfNeeded());
    EXPECT_EQ(UserWallet().Coins(), coins + 1000);
}

TEST_F(TeamContestBackendTest, AResultThatTheBackendRefusesIsDroppedAndOneLeftByAKillIsSentAtTheNextStart) {
    EnrollAndMatch();
    LoadTeamAndContest();
    TeamContestManager& manager = TeamContestManager::Instance();
    ASSERT_TRUE(manager.Current());
    const int contest = manager.Current()->Id();

    // OnLevelStart records the attempt in the player's state. The backend's own start is a
    // separate Update call, left out here, so the backend has nothing at index 4 to match the win
    // with.
    PuzzleMessage refused;
    refused.teamContestID = contest;
    refused.teamContestIndex = 4;
    manager.OnLevelStart(refused);
    manager.OnLevelComplete(refused, true, 0);
    EXPECT_TRUE(StepUntil([] { return !Tracker::State()->activeTeamContestAttempt; }))
        << "the backend knows no attempt at level 5, and says so for good";
    EXPECT_TRUE(std::ranges::any_of(Tracker::State()->events,
                                    [](const Ptr<ClientEvent>& event) { return event->category == "contest_error"; }));

    // This time the backend does know the attempt. No OnLevelComplete follows, as when the game is
    // killed in the middle of a level.
    ASSERT_EQ(Update(contest, 6, "start"), "");
    PuzzleMessage killed;
    killed.teamContestID = contest;
    killed.teamContestIndex = 6;
    manager.OnLevelStart(killed);
    ASSERT_TRUE(Tracker::State()->activeTeamContestAttempt);
    // The attempt must be stored before the restart, or the next start would have nothing left to
    // send.
    ASSERT_TRUE(Sync().success);
    GameState::Instance().SaveSync();
    {
        LaunchOptions options = DefaultOptions();
        // The same folder and the same server as before, so the restarted game finds the saved
        // player and the backend that holds the attempt.
        options.dataFolder = folder / "leader";
        options.backend = Concat("http://127.0.0.1:", server->Port());
        Restart(options);
        InstallAppHooks();
        GameState::CreateInstanceIfNeeded();
        ASSERT_TRUE(StepUntil(&GameState::IsInitialized));
        ASSERT_TRUE(Tracker::State()->activeTeamContestAttempt) << "right after the load";
        Advance(0.5);
    }
    ASSERT_TRUE(Tracker::State()->activeTeamContestAttempt) << "the attempt was saved with the player";
    ASSERT_TRUE(Login());
    LoadTeamAndContest();
    EXPECT_TRUE(StepUntil([] { return !Tracker::State()->activeTeamContestAttempt; }));
    const Ptr<TeamContestDetailJson> after = Current();
    int state = 0;
    for (const auto& team : after->teams) {
        for (const auto& level : team->detail) {
            if (level->index == 6 && !level->attempts.empty()) {
                // The last entry is the latest attempt at the level.
                state = level->attempts.back()->state;
            }
        }
    }
    EXPECT_EQ(state, static_cast<int>(TeamContestAttemptState::Lost)) << "sent after the first reload, as a loss";
}

TEST_F(TeamContestBackendTest, AWinSentWhileTheBackendIsDownIsCountedOnceAndNoLongerReadsPlayingOnceItIsTaken) {
    EnrollAndMatch();
    LoadTeamAndContest();
    TeamContestManager& manager = TeamContestManager::Instance();
    ASSERT_TRUE(manager.Current());
    const int contest = manager.Current()->Id();
    int level = 0;
    // No level is completed yet, so only indexes 0 to 9 are open. One that another member is
    // playing is refused and passed over.
    while (level < 10 && !Update(contest, level, "start").empty()) {
        ++level;
    }
    ASSERT_LT(level, 10) << "no open level is free";
    PuzzleMessage puzzle;
    puzzle.teamContestID = contest;
    puzzle.teamContestIndex = level;
    manager.OnLevelStart(puzzle);
    // The start went straight to the backend, so the manager's copy shows the attempt only after a
    // reload.
    LoadTeamAndContest();
    ASSERT_EQ(manager.Current()->ActiveAttemptsForLevel(level).size(), 1u);

    // The backend goes away for long enough that the socket backs off as far as it goes, and comes back just after
    // the socket's last try: the result gets through well before the socket does, and its push goes nowhere.
    StopServer();
    manager.OnLevelComplete(puzzle, true, 0);
    Advance(60);
    EXPECT_TRUE(manager.UpdatePending()) << "a result that could not be sent is kept and tried again";
    // Shared rather than a local int: the handler is not removed in this test and may be called
    // after it returns.
    const auto refusals = New<int>(0);
    WebSocketManager::Instance().Disconnected += Action<>([refusals] { ++*refusals; });
    WebSocketManager::Instance().ReconnectIfNeeded(true);
    // Read after the forced try is asked for, so the wait ends on a later disconnect and the
    // server returns just after a failed try, with the socket's longest pause still ahead.
    const int before = *refusals;
    ASSERT_TRUE(StepUntil([refusals, before] { return *refusals > before; }));
    RestartServer();
    ASSERT_TRUE(StepUntil([] { return !Tracker::State()->activeTeamContestAttempt; }, 11));
    EXPECT_TRUE(StepUntil([&] { return manager.Current()->ActiveAttemptsForLevel(level).empty(); }, 5))
        << "the level still reads as being played";
    // With the socket still down, the manager's copy can only have changed through the result's
    // own request, not through a push.
    EXPECT_FALSE(WebSocketManager::Instance().IsConnected()) << "the socket came back first, and nothing was lost";
    // A retry counted twice would show two completed attempts here. The level was won without a
    // failure, hence 5 flags and not 4.
    EXPECT_EQ(manager.Current()->CompletedAttemptsForLevel(level).size(), 1u);
    EXPECT_EQ(manager.Current()->GetFlagsForLevel(level), 5);
}

TEST_F(TeamContestBackendTest, TheDebugToolsWinEveryOpenLevelIntoBonusModeAndPassALevelThatABotHolds) {
    EnrollAndMatch();
    const int contest = Current()->id;
    ASSERT_TRUE(Debug(contest, 2, -1000, "teamWinLevel"));
    // Leaves level 0 in a bot's hands, so the tools meet an open level that they cannot start
    // themselves.
    ASSERT_TRUE(Debug(contest, 0, TeamContestDebugTools::kAnyBot, "startLevel"));
    EXPECT_FALSE(Debug(contest, 0, TeamContestDebugTools::kAnyBot, "startLevel")) << "a bot already plays it";
    LoadTeamAndContest();

    const Ref<TeamContestDebugTools> tools = GameObject::Create("Tools")->AddComponent<TeamContestDebugTools>();
    tools->WinToBonusMode();
    Advance(0.1);
    // The reference reads false once the component is destroyed; the wins go on without it, which
    // is why the wait below asks the backend.
    EXPECT_FALSE(tools) << "the tools never stay on screen";
    EXPECT_TRUE(StepUntil(
        [] {
            const Ptr<TeamContestDetailJson> now = Current();
            return now && TeamContest(now).IsBonusMode();
        },
        60));
}

TEST_F(TeamContestBackendTest, ADebugBotTeamJoinsTheBackendWithItsTrophies) {
    const auto [added] = Await<bool>([](auto done) {
        API().DebugAddBotTeam(6, 1200, [done] { done(true); }, [done](std::string) { done(false); });
    });
    EXPECT_TRUE(added);
    // An unknown action is refused, so a true from Debug does mean that the backend accepted the
    // action.
    EXPECT_FALSE(Debug(0, 0, -1, "noSuchAction"));
}

} // namespace
} // namespace velmora::test
