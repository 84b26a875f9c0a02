#pragma once

#include "leaderboards/races/RaceManager.h"

#include <array>

namespace velmora {

class Transform;

/// Runs the race that is played with unlimited lives: what a rainbow clears in a won level scores, joining gives an
/// hour of endless lives, and first place wins boosts. The race ends by time, not by a winning score.
class InfiniteEnergyBoostManager : public RaceManager {
public:
    static constexpr int DurationHours = 1;
    static constexpr const char* CurrencyIconResourcePath = "eventArt/infenergyboostlb/infenergyboostlb_currency";
    static constexpr const char* kGroupKey = "leaderboard_infinite_energy_boost";
    static constexpr std::array<EventRewardBoxType, 1> PlacingRewardBoxTypes = {
        EventRewardBoxType::InfiniteEnergyBoost1};

    InfiniteEnergyBoostManager();

    static InfiniteEnergyBoostManager& Instance();

    static int MinLevel();

    bool IsEnabled() const override;
    int MaxScore(const UserLeaderboardEventMessage*) const override { return std::numeric_limits<int>::max(); }

    void HandleGameWon(int score);
    /// The player's record in a running race that the player has joined, or none.
    Ptr<UserLeaderboardEventMessage> FindActiveUserEvent() const;
    void AwardScoreAndSpawnPuzzleCounter(const Ref<Transform>& spawnTransform, int count);
    /// Makes the player's record, unjoined, keeping the joining gift of an earlier one, unless the player has already
    /// joined the event.
    Ptr<UserLeaderboardEventMessage> CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& e, int score);

    /// The layouts from the first portrait one up to the last numbered one offer no join on the level's start.
    bool ShowJoinLevelStartToasterIfNeeded(const Ref<GameObject>& container);
    using RaceManager::GrantRewardsIfNeeded;

protected:
    std::vector<Experiment*> Experiments() const override;
    bool AutoMarksEndedRaces() const override;
    std::optional<Prize> PrizeFor(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage& record,
                                  const Entries& entries, int index) const override;
};

} // namespace velmora
