/*
 * Passes each moment of a room's story to the first contributed teller, so the home can announce
 * them without knowing who tells them. Every call looks the teller up afresh and keeps no state
 * here. A teller may leave out any of its functions: without one, an announcement does nothing and
 * a question is answered with false.
 */
#include "home/RoomStories.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

// The pointer leads into the contributions' own storage, so it is used at once and not kept.
const RoomStories::Entry* Teller() {
    const auto& all = Contributions<RoomStories>::All();
    return all.empty() ? nullptr : &all.front().entry;
}

} // namespace

void RoomStories::CellOpening(const Ptr<CellMessage>& cell) {
    if (const Entry* teller = Teller(); teller && teller->cellOpening) {
        teller->cellOpening(cell);
    }
}

void RoomStories::CellClosing(const Ptr<CellMessage>& cell, bool isReplay) {
    if (const Entry* teller = Teller(); teller && teller->cellClosing) {
        teller->cellClosing(cell, isReplay);
    }
}

void RoomStories::RoomEnding(int64_t expansionId) {
    if (const Entry* teller = Teller(); teller && teller->roomEnding) {
        teller->roomEnding(expansionId);
    }
}

void RoomStories::PhaseEnding(int64_t expansionId) {
    if (const Entry* teller = Teller(); teller && teller->phaseEnding) {
        teller->phaseEnding(expansionId);
    }
}

// False covers three cases alike: no teller, a teller without this function, and a story with no
// step to move to.
bool RoomStories::Next() {
    const Entry* teller = Teller();
    return teller && teller->next && teller->next();
}

bool RoomStories::Showing() {
    const Entry* teller = Teller();
    return teller && teller->showing && teller->showing();
}

void RoomStories::Abort() {
    if (const Entry* teller = Teller(); teller && teller->abort) {
        teller->abort();
    }
}

} // namespace velmora
