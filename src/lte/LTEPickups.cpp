#include "core/collections/Contributions.h"
#include "hud/RewardPickups.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"

// The event's tickets fly home while the player's own event, or the one on offer, is running.

namespace velmora {

namespace {

bool TicketsHaveEvent() {
    const Ptr<LTE> own = PlayerLTE();
    return (own && !own->IsExpired()) || LTEManager::Instance().ActiveLTE();
}

CONTRIBUTE(RewardPickups, 200, "lte", {.ticketsHaveEvent = &TicketsHaveEvent});

} // namespace

} // namespace velmora
