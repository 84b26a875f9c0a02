#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class TeamChestEventMessage;

/// Runs the chest that a team fills with the keys of its members' wins.
// TODO(team-chest): the event itself; none is running yet.
class TeamChestManager {
public:
    static TeamChestManager& Instance();

    Ptr<TeamChestEventMessage> GetCurrentOrStartNextEvent() { return nullptr; }
    void IncrementScore(int /*score*/) {}
    /// Whether a won level's keys count towards the player's team chest now.
    static bool CanEarnKeys() { return false; }
};

} // namespace velmora
