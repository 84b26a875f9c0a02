#include "core/collections/Contributions.h"
#include "leaderboards/BoardRooms.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"

namespace velmora {

namespace {

Ptr<LTE> Room(int64_t id) {
    return LTEManager::Instance().GetLTE(id);
}

bool Held(int64_t id) {
    return Room(id) != nullptr;
}

int64_t Running() {
    const Ptr<LTE> running = LTEManager::Instance().ActiveLTE();
    return running && running->IsActive() ? running->id : 0;
}

bool CollectsDrops(int64_t id) {
    const Ptr<LTE> room = Room(id);
    return room && room->IsDropCurrency();
}

bool IsWorkshop(int64_t id) {
    const Ptr<LTE> room = Room(id);
    return room && room->IsDIY();
}

std::string CurrencyImage(int64_t id) {
    const Ptr<LTE> room = Room(id);
    return room ? room->CurrencyImagePath() : std::string();
}

void Earn(int64_t id, int amount) {
    if (const Ptr<LTE> room = Room(id)) {
        room->EarnTickets(amount);
    }
}

} // namespace

// The event rooms' boards count the room's tickets.
CONTRIBUTE(BoardRooms, 100, "lte",
           {.held = &Held,
            .running = &Running,
            .collectsDrops = &CollectsDrops,
            .isWorkshop = &IsWorkshop,
            .currencyImage = &CurrencyImage,
            .earn = &Earn});

} // namespace velmora
