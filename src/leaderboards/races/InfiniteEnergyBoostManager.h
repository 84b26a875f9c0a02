#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "events/rewards/EventRewardBoxType.h"

namespace velmora {

class GameObject;
class LeaderboardEventMessage;
class ScoreLeaderboard;
class Transform;
class UserLeaderboardEventMessage;

/// Runs the race that is played with unlimited lives: what a rainbow clears in a won level scores, joining gives an
/// hour of endless lives, and first place wins boosts. The shared leaderboard machinery lists, joins and ranks it.
class InfiniteEnergyBoostManager {
public:
    static constexpr int DurationHours = 1;
    static constexpr const char* CurrencyIconResourcePath = "eventArt/infenergyboostlb/infenergyboostlb_currency";
    static constexpr const char* kGroupKey = "leaderboard_infinite_energy_boost";
    static constexpr std::array<EventRewardBoxType, 1> PlacingRewardBoxTypes = {
        EventRewardBoxType::InfiniteEnergyBoost1};

    static InfiniteEnergyBoostManager& Instance();

    static int MinLevel();
    static bool IsThisRace(const LeaderboardEventMessage& event);
    /// The race's running events, in the order of the content.
    static std::vector<Ptr<LeaderboardEventMessage>> ActiveRaces();

    void HandleGameWon(int score);
    /// The player's record in a running race that the player has joined, or none.
    Ptr<UserLeaderboardEventMessage> FindActiveUserEvent() const;
    void AwardScoreAndSpawnPuzzleCounter(const Ref<Transform>& spawnTransform, int count);
    Ptr<UserLeaderboardEventMessage> CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& e, int score);

    void StartTrackingExperiments();
    void EnrollInExperiments();
    void InteractWithExperiments();
    /// Completes the race's tutorial when it is due, and says whether it did.
    static bool CompleteFTUEIfNeeded();

    /// Each shows the race's panel in the level-start dialog's toaster area when it is due, and says whether it did.
    bool ShowJoinLevelStartToasterIfNeeded(const Ref<GameObject>& container) const;
    bool ShowClaimToasterIfNeeded(const Ref<GameObject>& container) const;
    bool ShowInProgressLevelStartToasterIfNeeded(const Ref<GameObject>& container) const;

    /// Pays the prize of the player's place, marks the race's end seen and hands the board on.
    static void GrantRewardsIfNeeded(const Ptr<ScoreLeaderboard>& scoreLeaderboard,
                                     const Ptr<LeaderboardEventMessage>& leaderboardEvent,
                                     const Action<Ptr<ScoreLeaderboard>>& completionHandler);

private:
    /// Offers an ended race's claim, or closes it quietly when the layout closes such races by itself.
    static bool ClaimOrClose(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event,
                             bool autoClose);
};

} // namespace velmora
