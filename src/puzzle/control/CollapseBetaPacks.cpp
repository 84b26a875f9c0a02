#include "config/game/ItemIds.h"
#include "config/game/PackContentRules.h"
#include "core/collections/Contributions.h"
#include "puzzle/control/PuzzleConfig.h"

// The collapse beta ruleset lacks two of the candy boosts, and its own boost takes their place in the bundle packs.

namespace velmora {

namespace {

constexpr int kCollapseBetaBoostItemId = 1170;

int Swapped(int itemId) {
    const bool lacking = itemId == ItemIds::InGameBoostBItemId_Candy || itemId == ItemIds::InGameBoostCItemId_Candy;
    return lacking ? kCollapseBetaBoostItemId : itemId;
}

CONTRIBUTE(PackContentRules, 100, "collapse beta", {.swaps = &PuzzleConfig::IsCollapseBeta, .swapped = &Swapped});

} // namespace

} // namespace velmora
