#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

/// The tabs of the list of rooms.
NAMED_ENUM(EpisodeViewState, Career = 0, Profile = 1, Challenges = 2, DIY = 3, PVP = 4, VIP = 5);

} // namespace velmora
