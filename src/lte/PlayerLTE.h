#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

// TODO(lte): the HUD still names the limited-time rooms: its event button (`HUDView::OnLTEButtonPressed`), the rewards
// queue's tickets, the slide-in, the bottom menu's challenges tab and the list of rooms' event tabs and
// entering a room; they want `HomeTabs`, `RewardPickups`, `EpisodeListHints` and `FeatureRooms` entries.

class LTE;

/// The limited-time event whose room the player is in, as the saved player's current event room names it: null when
/// that is none, looked up again once an unlock weekend's event has run out. It is kept for the player who holds it,
/// and forgotten when another player is loaded.
Ptr<LTE> PlayerLTE();
void SetPlayerLTE(const Ptr<LTE>& lte);

} // namespace velmora
