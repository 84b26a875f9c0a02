#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class MustHaveMessage;

/// The wishes of a match's or a tournament's room, which its first cell's "mustHave" conversation lists: every line
/// but the style's given the prefix. Empty, with an error that begins with `feature`, when the room has none.
std::vector<Ptr<MustHaveMessage>> MatchWishes(int64_t roomId, const std::string& prefix, const std::string& feature);

} // namespace velmora
