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

void RewardPickups::Landed() {
    for (const auto& item : Contributions<RewardPickups>::All()) {
        if (item.entry.landed) {
            item.entry.landed();
        }
    }
}

} // namespace velmora
