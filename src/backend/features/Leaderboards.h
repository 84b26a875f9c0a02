#pragma once

#include "backend/Call.h"

namespace velmora::backend {

/// Takes the player's profile and scores from the "socialData" field, which login, sync and the board loads carry.
/// Answers the boards whose score it set.
std::set<int64_t> RecordStandings(Call& call, AccountId account);

} // namespace velmora::backend
