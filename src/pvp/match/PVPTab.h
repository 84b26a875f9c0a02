#pragma once

#include "hud/menu/EpisodeViewState.h"

namespace velmora {

/// The matches' tab of the list of rooms and of the bottom menu.
inline constexpr EpisodeViewState kPVPTab{"pvp"};

} // namespace velmora
