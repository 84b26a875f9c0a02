#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Global.h"
#include "engine/core/Signal.h"

#include <vector>

namespace velmora {

class EventSchedulerMessage;
class RewardItemMessage;
class SurvivalStreakEventMessage;
class SurvivalStreakStateMessage;
class UserSurvivalStreakEventMessage;

/// Runs the event in which the player is matched with 99 others and drops out at the first lost level: seven won
/// levels within a day share the event's pool among the last survivors. An ended streak that was not won is followed
/// by half an hour of cooldown; a won event is not played again.
class SurvivalStreakManager {
public:
    static constexpr int kMinLevel = 65;
    static constexpr int kEventDays = 1;
    static constexpr int64_t kCooldownDuration = 1800;
    static constexpr int kLevels = 7;
    static constexpr int64_t kStreakDuration = 86400;
    static constexpr int kTotalUsers = 100;
    static constexpr const char* kGameBackgroundTexturePathPrefix = "eventArt/survivalstreak/survivalstreak_puzzle_bg_";

    static SurvivalStreakManager& Instance() { return *_instance; }

    /// The event of a row of the schedule: a hundred players, seven levels, and a pool of gems or, for the players
    /// of the first reward, coins.
    static Ptr<SurvivalStreakEventMessage> ProcessSurvivalStreakEvent(const EventSchedulerMessage& entry);
    /// The events of the schedule, as the scheduler last read it.
    static std::vector<Ptr<SurvivalStreakEventMessage>>& SurvivalStreakEvents();

    /// The event that the player sees now: the one of the player's streak while it runs or its end waits to be
    /// shown, else the first running one; none once the player is done with the event.
    Ptr<SurvivalStreakEventMessage> ActiveEvent() const;
    /// The saved streak, but only while its event is in the content.
    Ptr<UserSurvivalStreakEventMessage> UserEvent() const;
    /// Made on first use.
    Ptr<SurvivalStreakStateMessage> State() const;

    bool EventActive() const;
    bool InStreak() const;
    /// The streak has ended and the player has not yet been shown how.
    bool NeedsToSeeDialog() const;
    int CurrentWins() const;
    int64_t StreakTimeRemaining() const;
    int64_t CooldownTimeRemaining() const;
    bool InCooldown() const;
    bool CanStartStreak() const;

    /// Asks the backend for a match; the callback tells whether the streak started.
    void StartStreak(const Action<bool>& callback);
    void HandleGameStart();
    void HandleGameEnd(bool won);

    /// The player's share of the pool: the pool divided among the survivors of the last round.
    Ptr<RewardItemMessage> GetIndividualReward() const;
    /// The intro, or the streak's view when something happened that the player has not seen.
    bool ShowDialogIfNeeded(bool highPriority);
    /// The streak's view after a level that changed the streak; the completion runs once it closes, or at once.
    void ShowEndOfLevelDialogIfNeeded(const Action<>& completion);
    std::string GetCurrentGameBackgroundTexturePath() const;

    /// Forgets the event worked out for this frame.
    void Reset();
    void TrackClientEvent(const std::string& action, const Ptr<SurvivalStreakEventMessage>& event,
                          const Ptr<UserSurvivalStreakEventMessage>& userEvent) const;
    /// The player's experiment tag, which picks the scheduled event of the player's pool.
    static std::string PlayerExperiment();

    /// Raised whenever the streak changes.
    Signal<> DataUpdated;

private:
    void ClearMemos() const;
    Ptr<SurvivalStreakEventMessage> Memoise(Ptr<SurvivalStreakEventMessage> event) const;
    Ptr<SurvivalStreakEventMessage> FindActiveEvent() const;

    mutable Ptr<SurvivalStreakEventMessage> _activeEvent;
    mutable int _activeEventFrame = -1;
    mutable int _gateClosedFrame = -1;

    static inline Global<SurvivalStreakManager> _instance;
};

} // namespace velmora
