#pragma once

#include "leaderboards/races/RaceManager.h"

#include <array>

namespace velmora {

/// Runs the race for the most wins: every won level is a win, and the first three of the group to reach fifteen take
/// the places. Once its end has been shown the record goes, so that the player may race again while the event runs.
class TotalWinsManager : public RaceManager {
public:
    static constexpr const char* kGroupKey = "leaderboard_total_wins";
    static constexpr int kMaxScore = 15;
    static constexpr const char* kCurrencyImagePath = "eventArt/totalwinsrace/totalwinsrace_icon";
    /// The gift dialog's box by place index, from the first place.
    static constexpr std::array<EventRewardBoxType, 3> PlacingRewardBoxTypes{
        EventRewardBoxType::TotalWins3, EventRewardBoxType::TotalWins2, EventRewardBoxType::TotalWins1};

    TotalWinsManager();

    static TotalWinsManager& Instance();

    static int MinLevel();

    bool IsEnabled() const override;
    int MaxScore(const UserLeaderboardEventMessage*) const override { return kMaxScore; }

    /// Makes the player's record, unjoined, unless the player has already joined the event.
    Ptr<UserLeaderboardEventMessage> CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score);
    void HandleGameWon();

protected:
    std::vector<Experiment*> Experiments() const override;
    bool AutoMarksEndedRaces() const override;
    std::optional<Prize> PrizeFor(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage& record,
                                  const Entries& entries, int index) const override;
};

} // namespace velmora
