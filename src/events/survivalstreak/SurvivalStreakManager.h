#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Global.h"

namespace velmora {

class EventSchedulerMessage;
class SurvivalStreakEventMessage;

/// Runs the event in which players drop out at their first lost level.
// TODO(survival-streak): the event itself; none is running yet.
class SurvivalStreakManager {
public:
    static SurvivalStreakManager& Instance() { return *_instance; }

    /// The event of a row of the schedule: a hundred players, seven levels, and a pool of gems or, for the players
    /// of the first reward, coins.
    static Ptr<SurvivalStreakEventMessage> ProcessSurvivalStreakEvent(const EventSchedulerMessage& entry);

    bool InStreak() const { return false; }
    Ptr<SurvivalStreakEventMessage> ActiveEvent() const { return nullptr; }
    /// The levels won in the running streak.
    int Wins() const { return 0; }
    void HandleGameStart() {}
    void HandleGameEnd(bool /*won*/) {}
    std::string GetCurrentGameBackgroundTexturePath() const { return {}; }
    /// The completion runs at once when no dialog is due.
    void ShowEndOfLevelDialogIfNeeded(const Action<>& completion) { completion.InvokeIfSet(); }

private:
    static inline Global<SurvivalStreakManager> _instance;
};

} // namespace velmora
