#include "app/App.h"
#include "core/collections/Contributions.h"
#include "hud/episodes/RoomEntries.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"

// Entering an event's room from the list of rooms: a room due to start again does, a running event's room is flown
// through again only once it is finished, and the event becomes the player's own.

namespace velmora {

namespace {

Ptr<LTE> EventOf(int64_t expansionId) {
    return LTEManager::Instance().LTEForExpansion(expansionId);
}

bool Restarts(int64_t chosen, int64_t opened) {
    return LTEManager::Instance().ResetExpansionIfNeeded(EventOf(chosen), opened);
}

std::optional<bool> Revisits(EpisodeViewState tab, int64_t chosen) {
    const Ptr<LTE> event = EventOf(chosen);
    const bool eventTab = tab == EpisodeViewState::Challenges || tab == EpisodeViewState::DIY;
    if (!eventTab || !event || !event->IsActive()) {
        return std::nullopt;
    }
    return event->IsCompleted();
}

bool Switching(int64_t expansionId, bool furnitureRoom) {
    const Ptr<LTE> event = furnitureRoom ? nullptr : EventOf(expansionId);
    if (!event) {
        return false;
    }
    SetLTEExpansionID(expansionId);
    SetPlayerLTE(event);
    return true;
}

CONTRIBUTE(RoomEntries, 100, "lte", {.restarts = &Restarts, .revisits = &Revisits, .switching = &Switching});

} // namespace

} // namespace velmora
