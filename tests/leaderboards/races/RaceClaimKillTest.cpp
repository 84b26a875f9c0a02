#include "app/state/SaveNow.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/RaceDayFixture.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/user/UserStateMessage.h"

#include <algorithm>

namespace velmora::test {
namespace {

enum class Race { RoundStreak, EndlessLives, TotalWins };

/// Where in a won race's claim the game dies: with the prize's dialog up, or so many frames after its button.
struct ClaimKill {
    const char* name;
    Race race;
    bool pressed;
    int framesAfter;
};

void PrintTo(const ClaimKill& kill, std::ostream* out) {
    *out << kill.name;
}

constexpr ClaimKill kKills[] = {
    {"round streak, dialog up", Race::RoundStreak, false, 0},
    {"round streak, at the press", Race::RoundStreak, true, 0},
    {"round streak, a frame after", Race::RoundStreak, true, 1},
    {"round streak, two seconds after", Race::RoundStreak, true, 120},
    {"endless lives, dialog up", Race::EndlessLives, false, 0},
    {"endless lives, at the press", Race::EndlessLives, true, 0},
    {"endless lives, a frame after", Race::EndlessLives, true, 1},
    {"endless lives, two seconds after", Race::EndlessLives, true, 120},
    {"total wins, dialog up", Race::TotalWins, false, 0},
    {"total wins, at the press", Race::TotalWins, true, 0},
    {"total wins, a frame after", Race::TotalWins, true, 1},
    {"total wins, two seconds after", Race::TotalWins, true, 120},
};

/// A race joined on its day and won, whose prize the player claims while the game is killed.
class RaceClaimKillTest : public RaceDayFixture, public testing::WithParamInterface<ClaimKill> {
protected:
    RaceClaimKillTest() {
        if (GetParam().race == Race::TotalWins) {
            _now = kNoonOf1January2027;
        }
    }

    bool DayHasStarted() const override { return !Manager().ActiveRaces().empty(); }

    static RaceManager& Manager() {
        switch (GetParam().race) {
        case Race::RoundStreak: return ThreeRoundStreakManager::Instance();
        case Race::EndlessLives: return InfiniteEnergyBoostManager::Instance();
        case Race::TotalWins: return TotalWinsManager::Instance();
        }
        return TotalWinsManager::Instance();
    }

    static Ptr<UserLeaderboardEventMessage> Enter(const LeaderboardEventMessage& event) {
        switch (GetParam().race) {
        case Race::RoundStreak:
            return ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(event, 0, 0);
        case Race::EndlessLives:
            return InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(event, 0);
        case Race::TotalWins: return TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(event, 0);
        }
        return nullptr;
    }

    /// Joins the race's board and puts the player at its head with the winning score.
    void JoinAndWin(const Ptr<LeaderboardEventMessage>& event) {
        ASSERT_TRUE(Enter(*event));
        // A join within a few seconds of the last is refused.
        Clock::Simulate(Clock::UnixSeconds() + LeaderboardAPI::kLeaderboardJoinCooldown);
        std::optional<bool> joined;
        Ptr<ScoreLeaderboard> board;
        LeaderboardManager::Instance().JoinLeaderboard(event, [&](bool success, Ptr<ScoreLeaderboard> joinedBoard) {
            joined = success;
            board = joinedBoard;
        });
        driver.WaitUntil([&] { return joined.has_value(); }, "the join");
        ASSERT_TRUE(*joined && board);
        const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(*event);
        ASSERT_TRUE(record);
        // The board as the race's view leaves it in the record once shown.
        if (!record->cachedLeaderboard) {
            record->cachedLeaderboard = New<CachedLeaderboardMessage>();
        }
        record->cachedLeaderboard->entries = board->entries;
        auto& entries = record->cachedLeaderboard->entries;
        const int me = PlayerOnBoard::IndexOfMe(entries);
        ASSERT_GE(me, 0);
        record->score = std::min(Manager().MaxScore(record.Get()), 500);
        entries[me]->score = record->score;
        std::rotate(entries.begin(), entries.begin() + me, entries.begin() + me + 1);
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i]->rank = static_cast<int>(i) + 1;
        }
        // The won levels and the board's last load have reached the save before the player claims.
        SaveNow();
    }

    /// The prizes of this race that the save holds.
    int PrizesPaid() const {
        return static_cast<int>(
            std::ranges::count_if(Saved().recentRewards, [](const Ptr<UserRewardEventMessage>& grant) {
                return grant && grant->category.starts_with(Manager().GroupKey());
            }));
    }

    /// Claims the race's prize as its board's claim does; answers whether a prize's dialog came up.
    bool Claim(const Ptr<LeaderboardEventMessage>& event) {
        Manager().GrantRewardsIfNeeded(nullptr, event, {});
        if (!driver.TryWaitUntil([] { return static_cast<bool>(Driver::Find("EventRewardView")); }, 3)) {
            return false;
        }
        driver.Advance(1.5);
        return true;
    }

    void KillAndRelaunch() {
        Kill();
        LaunchOptions again = _launch;
        again.now = Clock::UnixSeconds();
        Start(again);
        driver.WaitUntil(GameState::IsInitialized, "the player to load");
        GoHome(driver);
    }
};

TEST_P(RaceClaimKillTest, AKillDuringAWonRacesClaimPaysThePrizeOnce) {
    const Ptr<LeaderboardEventMessage> event = Manager().ActiveRaces().front();
    JoinAndWin(event);
    ASSERT_TRUE(Claim(event));
    if (GetParam().pressed) {
        driver.Tap("EventRewardView/Next");
        driver.Step(GetParam().framesAfter);
    }
    KillAndRelaunch();
    const Ptr<LeaderboardEventMessage> relaunched = LeaderboardManager::Instance().GetEvent(event->id);
    ASSERT_TRUE(relaunched);
    EXPECT_EQ(PrizesPaid(), GetParam().pressed ? 1 : 0) << "what the save holds after the kill";

    const bool offeredAgain = Claim(relaunched);
    EXPECT_EQ(offeredAgain, !GetParam().pressed) << "a prize not yet paid is offered again, and only then";
    if (offeredAgain) {
        driver.Tap("EventRewardView/Next");
        driver.WaitGone("EventRewardView");
    }
    EXPECT_EQ(PrizesPaid(), 1);
}

INSTANTIATE_TEST_SUITE_P(Every, RaceClaimKillTest, testing::ValuesIn(kKills), [](const auto& test) {
    std::string name = test.param.name;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
} // namespace velmora::test
