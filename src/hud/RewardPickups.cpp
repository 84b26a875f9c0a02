/*
 * Passes the news of flying pickups on to the features and gathers their answers for RewardsQueue.
 * A notice reaches each entry that has set its callback, while a question stops at the first yes
 * and is false when nobody says yes.
 */
#include "hud/RewardPickups.h"

#include "core/collections/Contributions.h"

namespace velmora {

void RewardPickups::TicketsFlown(int amount) {
    for (const auto& item : Contributions<RewardPickups>::All()) {
        if (item.entry.ticketsFlown) {
            item.entry.ticketsFlown(amount);
        }
    }
}

bool RewardPickups::TicketsHaveEvent() {
    for (const auto& item : Contributions<RewardPickups>::All()) {
        if (item.entry.ticketsHaveEvent && item.entry.ticketsHaveEvent()) {
            return true;
        }
    }
    return false;
}

bool RewardPickups::TicketsScoreInEventsTab() {
    for (const auto& item : Contributions<RewardPickups>::All()) {
        if (item.entry.ticketsScoreInEventsTab && item.entry.ticketsScoreInEventsTab()) {
            return true;
        }
    }
    return false;
}

void RewardPickups::Landed() {
    for (const auto& item : Contributions<RewardPickups>::All()) {
        if (item.entry.landed) {
            item.entry.landed();
        }
    }
}

// Comes on top of Landed for the same pickup, so an entry with both callbacks hears both.
void RewardPickups::KeysLanded() {
    for (const auto& item : Contributions<RewardPickups>::All()) {
        if (item.entry.keysLanded) {
            item.entry.keysLanded();
        }
    }
}

} // namespace velmora
