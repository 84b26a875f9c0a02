#pragma once

#include "hud/menu/EpisodeViewState.h"

namespace velmora {

/// The profile's tab of the bottom menu, whose list shows the player's rooms down.
inline constexpr EpisodeViewState kProfileTab{"profile"};

} // namespace velmora
