#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class LeaderboardEventMessage;

/// The leaderboards that the player is taking part in.
namespace PlayerLeaderboards {

std::vector<Ptr<LeaderboardEventMessage>> ActiveEvents();

} // namespace PlayerLeaderboards

} // namespace velmora
