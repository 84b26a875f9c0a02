#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class Avatar;
class SweepstakesLeaderboardEntryJson;

/// What a leaderboard entry shows, which for the player's own entry comes from the local profile.
namespace SweepstakesEntries {

bool IsMe(const SweepstakesLeaderboardEntryJson& entry);
std::string Name(const SweepstakesLeaderboardEntryJson& entry);
Ptr<Avatar> GetAvatar(const SweepstakesLeaderboardEntryJson& entry);

} // namespace SweepstakesEntries

} // namespace velmora
