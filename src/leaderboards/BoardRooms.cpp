/*
 * Forwards questions about rooms to the first contributed entry, and gives 0, false or an empty
 * string when there is none. Calls about a single room go through Held or WeekendRuns first, and a
 * positive answer from either also proves that there is an entry to call.
 */
#include "leaderboards/BoardRooms.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

// Entries after the first are ignored. The entry's function pointers are called without a null
// check, so a contributor must set all of them.
const BoardRooms::Entry* Rooms() {
    const auto& all = Contributions<BoardRooms>::All();
    return all.empty() ? nullptr : &all.front().entry;
}

} // namespace

bool BoardRooms::WeekendRuns() {
    const Entry* rooms = Rooms();
    return rooms && rooms->weekendRuns();
}

int64_t BoardRooms::FirstOpenedInWeekend() {
    return WeekendRuns() ? Rooms()->firstOpenedInWeekend() : 0;
}

bool BoardRooms::OpenedInWeekend(int64_t room) {
    return room != 0 && WeekendRuns() && Rooms()->openedInWeekend(room);
}

int BoardRooms::WeekendTicketsEarned() {
    return WeekendRuns() ? Rooms()->weekendTicketsEarned() : 0;
}

int64_t BoardRooms::Held(int64_t room) {
    const Entry* rooms = Rooms();
    return room != 0 && rooms && rooms->held(room) ? room : 0;
}

int64_t BoardRooms::Running() {
    const Entry* rooms = Rooms();
    return rooms ? rooms->running() : 0;
}

bool BoardRooms::CollectsDrops(int64_t room) {
    return Held(room) != 0 && Rooms()->collectsDrops(room);
}

bool BoardRooms::IsWorkshop(int64_t room) {
    return Held(room) != 0 && Rooms()->isWorkshop(room);
}

std::string BoardRooms::CurrencyImage(int64_t room) {
    return Held(room) != 0 ? Rooms()->currencyImage(room) : std::string();
}

void BoardRooms::Earn(int64_t room, int amount) {
    if (Held(room) != 0) {
        Rooms()->earn(room, amount);
    }
}

} // namespace velmora
