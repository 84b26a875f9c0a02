#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class ChestEventMessage;

/// Runs the event in which wins fill a chest of one or three stages, each paying once when its count of wins is
/// reached. The player follows one chest at a time.
class ChestManager {
public:
    static ChestManager& Instance();

    static constexpr int MinLevel = 30;

    /// The chests of the schedule, as the scheduler last read it.
    static std::vector<Ptr<ChestEventMessage>>& ChestEvents();

    /// The chest that the player follows while it runs, or none.
    Ptr<ChestEventMessage> ActiveEvent() const;
    Ptr<ChestEventMessage> GetEvent(int id) const;
    /// Starts following the first running chest that begins on a later day than the last one; none when there is
    /// none, or one is running already.
    Ptr<ChestEventMessage> StartNextEvent();
    static bool ValidateExperiment(const Ptr<ChestEventMessage>& event);
    /// Counts a win, and pays the stage that it reaches.
    void AdvanceLevel();
    /// The info dialog of one stage or of three, as the chest has.
    void PresentInfoDialog(const Ptr<ChestEventMessage>& event, bool fromLevelStart,
                           const Action<>& completionHandler) const;
};

} // namespace velmora
