#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class StreakChestEvent;

/// Runs the chest that fills with a streak of won levels and breaks at a loss.
// TODO(streak-chest): the event itself; none is running yet.
class StreakChestManager {
public:
    static StreakChestManager& Instance();

    Ptr<StreakChestEvent> GetActiveStreakChestEvent() const { return nullptr; }
};

/// One running streak chest.
// TODO(streak-chest): the streak's progress.
class StreakChestEvent : public Object {
public:
    void LevelStarted() {}
    void LevelWon(bool /*won*/) {}
    void LevelEarlyExit() {}
    /// Whether a loss now would cost the chest, so that the lose dialog should say so.
    bool CanUpsell() const { return false; }
};

} // namespace velmora
