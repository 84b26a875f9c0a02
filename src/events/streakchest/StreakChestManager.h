#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class StreakChestEventMessage;

/// Runs the chest that fills with each win in a row and empties at a loss.
// TODO(streak-chest): the event itself; none is running yet.
class StreakChestManager {
public:
    static StreakChestManager& Instance();

    Ptr<StreakChestEventMessage> GetActiveStreakChestEvent() const { return nullptr; }
    /// Whether a loss now would cost the player's chest, so that the lose dialog should say so.
    bool CanUpsell(const StreakChestEventMessage& /*event*/) const { return false; }
};

} // namespace velmora
