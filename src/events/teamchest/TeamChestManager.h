#pragma once

namespace velmora {

/// Runs the chest that a team fills with the keys of its members' won levels.
// TODO(team-chest): the chest itself; no team collects keys yet.
namespace TeamChestManager {

/// Whether a won level's keys count towards the player's team chest now.
inline bool CanEarnKeys() {
    return false;
}

} // namespace TeamChestManager

} // namespace velmora
