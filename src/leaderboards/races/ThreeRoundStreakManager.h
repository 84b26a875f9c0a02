#pragma once

#include "leaderboards/races/RaceManager.h"

#include <array>

namespace velmora {

/// Runs the race of three rounds of win streaks: the first racer of a round's bucket to win the round's number of
/// levels in a row takes it, a loss breaks the streak, and the winner of a round goes on to the next, up to the third.
class ThreeRoundStreakManager : public RaceManager {
public:
    static constexpr const char* kGroupKey = "leaderboard_round_streak";
    static constexpr int kRoundCount = 3;
    static constexpr const char* kCurrencyImagePath = "eventArt/3roundstreakrace/3roundstreakrace_icon_small_r1";
    static constexpr std::array<int, 3> kMaxScores{3, 5, 7};
    static constexpr std::array<int, 3> kRacersPerRound{5, 4, 3};
    static constexpr std::array<EventRewardBoxType, 3> PlacingRewardBoxTypes{EventRewardBoxType::ThreeRoundStreak1,
                                                                             EventRewardBoxType::ThreeRoundStreak2,
                                                                             EventRewardBoxType::ThreeRoundStreak3};

    ThreeRoundStreakManager();

    static ThreeRoundStreakManager& Instance();

    static int MinLevel();
    /// The wins needed and the racers of a round index, the nearest round's outside the three.
    static int GetMaxScore(int round);
    static int GetMaxRacers(int round);
    /// `None` outside the three rounds.
    static EventRewardBoxType GetRewardBoxType(int round);

    bool IsEnabled() const override;
    int MaxScore(const UserLeaderboardEventMessage* record) const override;

    /// Makes the round's record, unjoined, unless the player has already joined the event.
    Ptr<UserLeaderboardEventMessage> CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score,
                                                                       int roundIndex);
    void HandleGameWon();
    /// A lost or abandoned level breaks the streak of every round still running.
    void HandleGameLost();

protected:
    std::vector<Experiment*> Experiments() const override;
    bool AutoMarksEndedRaces() const override;
    std::optional<Prize> PrizeFor(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage& record,
                                  const Entries& entries, int index) const override;
};

} // namespace velmora
