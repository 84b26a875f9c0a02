#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace velmora {

class BoostStreakEventMessage;
class BoostStreakProgressView;

/// Runs the streak of won levels that earns free boosts at every level start: a stage up a win, down by the stage's
/// penalty at a loss. The player follows one streak at a time; in the new puzzle engine one is always on.
class BoostStreakManager {
public:
    static constexpr int kLegacyMinLevel = 101;
    static constexpr int kNewPuzzleEngineMinLevel = 32;
    static constexpr const char* kProgressViewTemplate = "events/booststreak/BoostStreakProgressView";

    static BoostStreakManager& Instance();

    static int MinLevel();
    static bool AlwaysOn();
    /// The event of id -1 that the new puzzle engine keeps running.
    static const Ptr<BoostStreakEventMessage>& AlwaysOnEvent();
    /// The streaks of the schedule, as the scheduler last read it.
    static std::vector<Ptr<BoostStreakEventMessage>>& BoostStreakEvents();

    Ptr<BoostStreakEventMessage> GetEvent(int id) const;
    /// The running event that the player has joined, or none.
    Ptr<BoostStreakEventMessage> ActiveEvent() const;
    /// The player's stage in the active event; 0 for none.
    int StreakLevel() const;
    /// Joins the first running event of a later day than the last one, or the permanent one; none when one runs.
    Ptr<BoostStreakEventMessage> StartNextEvent();
    void AdvanceLevel();
    void RetreatLevel();

    void PresentInfoDialog(const Ptr<BoostStreakEventMessage>& streakEvent, bool fromLevelStart,
                           const Action<>& completionHandler) const;
    void InstantiateProgressView(const Ref<GameObject>& container,
                                 const Action<Ref<BoostStreakProgressView>>& completionHandler) const;
};

} // namespace velmora
