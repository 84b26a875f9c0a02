#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class LTE;

/// The limited-time event whose room the player is in, as the saved player's current event room names it: null when
/// that is none, looked up again once an unlock weekend's event has run out. It is kept for the player who holds it,
/// and forgotten when another player is loaded.
Ptr<LTE> PlayerLTE();
/// The saved player's current event room; 0 for none.
int64_t LTEExpansionID();
void SetLTEExpansionID(int64_t id);
void SetPlayerLTE(const Ptr<LTE>& lte);

} // namespace velmora
