/*
 * Vetoes taps on home cells in a fixed list of rooms once the gem or coin option is chosen,
 * through a contribution to CellTapVetoes.
 */
#include "store/shared/ChoicesManager.h"

#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "home/cells/CellTapVetoes.h"

#include <algorithm>

namespace velmora {
namespace {

Global<ChoicesManager> instance;

bool IgnoresTap(int64_t expansionId, int chosenOption) {
    return ChoicesManager::Instance().IgnoresCellTap(expansionId, chosenOption);
}

CONTRIBUTE(CellTapVetoes, 100, "legacy choices", {.ignores = &IgnoresTap});

} // namespace

ChoicesManager& ChoicesManager::Instance() {
    return *instance;
}

std::vector<int64_t> ChoicesManager::LegacyChoicesExpansionIds() const {
    return {60, 62, 77, 203, 211, 230, 241, 243, 245, 249, 256, 257, 260, 1129, 1134, 1135, 1136};
}

// Both conditions must hold: room 60 with option 4 ignores the tap, while room 60 with option 3,
// or room 61 with option 4, does not. The option is tested first, which spares building the list
// for other cells.
bool ChoicesManager::IgnoresCellTap(int64_t expansionId, int chosenOption) const {
    if (chosenOption != GemOptionID && chosenOption != CoinOptionID) {
        return false;
    }
    const std::vector<int64_t> rooms = LegacyChoicesExpansionIds();
    return std::ranges::find(rooms, expansionId) != rooms.end();
}

} // namespace velmora
