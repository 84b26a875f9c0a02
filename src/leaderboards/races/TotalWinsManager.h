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

    static TotalWinsManager& Instance();

    static int MinLevel();

    std::string_view GroupKey() const override { return kGroupKey; }
    bool IsEnabled() const override;
    int MaxScore(const UserLeaderboardEventMessage*) const override { return kMaxScore; }

    /// Makes the player's record, unjoined, unless the player has already joined the event.
    Ptr<UserLeaderboardEventMessage> CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score);
    void HandleGameWon();

protected:
    Tutorials Tutorial() const override { return Tutorials::TotalWins; }
    std::vector<Experiment*> Experiments() const override;
    bool AutoMarksEndedRaces() const override;
    std::optional<Prize> PrizeFor(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage& record,
                                  const Entries& entries, int index) const override;
    void DisplayJoinOrClaimPanel(const Ref<GameObject>& container,
                                 const Ptr<LeaderboardEventMessage>& event) const override;
    void DisplayLeaderboardPanel(const Ref<GameObject>& container,
                                 const Ptr<LeaderboardEventMessage>& event) const override;
};

} // namespace velmora
