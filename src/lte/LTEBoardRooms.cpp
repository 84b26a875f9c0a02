/*
 * Answers the leaderboards' questions about event rooms through a table of functions contributed
 * to BoardRooms. Events are named by id and looked up anew on each call, so no event is held
 * between calls. An id that the manager does not have gives false or an empty string.
 */
#include "core/collections/Contributions.h"
#include "leaderboards/BoardRooms.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"

namespace velmora {

namespace {

Ptr<LTE> Room(int64_t id) {
    return LTEManager::Instance().GetLTE(id);
}

bool Held(int64_t id) {
    return Room(id) != nullptr;
}

// The manager's event must also report itself active, so 0 covers both no event and one that is
// not running.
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

// Tickets for an unknown id are dropped without a word to the caller.
void Earn(int64_t id, int amount) {
    if (const Ptr<LTE> room = Room(id)) {
        room->EarnTickets(amount);
    }
}

bool WeekendRuns() {
    return LTEUnlockManager::IsActive();
}

// 0 when no event has been opened in the weekend.
int64_t FirstOpenedInWeekend() {
    const Ptr<LTE> first = LTEUnlockManager::FirstUnlockedLTE();
    return first ? first->id : 0;
}

bool OpenedInWeekend(int64_t id) {
    const Ptr<LTE> room = Room(id);
    return room && room->IsUnlockEvent();
}

int WeekendTicketsEarned() {
    return LTEUnlockManager::EarnedTickets();
}

} // namespace

// The event rooms' boards count the room's tickets.
CONTRIBUTE(BoardRooms, 100, "lte",
           {.held = &Held,
            .running = &Running,
            .collectsDrops = &CollectsDrops,
            .isWorkshop = &IsWorkshop,
            .currencyImage = &CurrencyImage,
            .earn = &Earn,
            .weekendRuns = &WeekendRuns,
            .firstOpenedInWeekend = &FirstOpenedInWeekend,
            .openedInWeekend = &OpenedInWeekend,
            .weekendTicketsEarned = &WeekendTicketsEarned});

} // namespace velmora
