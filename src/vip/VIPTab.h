#pragma once

#include "hud/menu/EpisodeViewState.h"

namespace velmora {

/// The VIP chapters' tab of the list of rooms and of the bottom menu.
inline constexpr EpisodeViewState kVIPTab{"vip"};

} // namespace velmora
