#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class TeamChestEventMessage;
class TeamChestLevelMessage;

/// Runs the chest that a team fills with the keys of its members' wins.
// TODO(team-chest): the event itself; none is running yet.
// TODO(team-chest): the debug win adds 1 to the score of the current or next team chest when its gate is open
// (AppUserDebug).
// TODO(team-chest): after a key's toast, the dialog of the most a member may give, when it is due (DooberBehaviour);
// the key's pickup, "features/team/TeamChestKeyDooberCollect" (RewardsQueue), and its picture through
// CurrencyPictures; the current team chest's entry in the social data (SocialTracker).
class TeamChestManager {
public:
    static TeamChestManager& Instance();
    /// The team chests of the schedule, as the scheduler last read it.
    static std::vector<Ptr<TeamChestEventMessage>>& TeamChestEvents();

    Ptr<TeamChestEventMessage> GetCurrentOrStartNextEvent() { return nullptr; }
    void IncrementScore(int /*score*/) {}
    /// Whether a won level's keys count towards the player's team chest now.
    static bool CanEarnKeys() { return false; }
    /// The chest's levels, which every scheduled team chest copies.
    // TODO(team-chest): the configured levels and their rewards.
    static std::vector<Ptr<TeamChestLevelMessage>> TeamChestLevels() { return {}; }
};

} // namespace velmora
