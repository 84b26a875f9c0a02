/*
 * Names the season pass products for the store in use and lists the extra-moves items that the
 * pass adds to the end-of-level offers. The item list feeds both the schedule by attempts and the
 * registration at the bottom, so a change to it reaches both.
 */
#include "seasonpass/SeasonPassProducts.h"

#include "config/game/EndGameMovesItems.h"
#include "config/game/TableBuilding.h"
#include "core/collections/Contributions.h"

namespace velmora {

using namespace TableBuilding;

namespace SeasonPassProducts {

std::string SeasonPassEventPremiumProductId() {
    return InAppOrWeb("seasonpass.5", "seasonpass.wsinf.6");
}

std::string SeasonPassEventDeluxeProductId() {
    return InAppOrWeb("seasonpass.deluxe.9", "seasonpass.deluxe.wsinf.10");
}

std::string SeasonPassEventDeluxeUpgradeProductId() {
    return InAppOrWeb("seasonpass.deluxeupgrade.5", "seasonpass.deluxeupgrade.wsinf.6");
}

const std::vector<int>& ExtraMovesItemIds() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<int> ids{
        ItemIds::ExtraMovesEndGameSeasonPass1ItemId, ItemIds::ExtraMovesEndGameSeasonPass2ItemId,
        ItemIds::ExtraMovesEndGameSeasonPass3ItemId, ItemIds::ExtraMovesEndGameSeasonPass4ItemId,
        ItemIds::ExtraMovesEndGameSeasonPass5ItemId, ItemIds::ExtraMovesEndGameSeasonPass6ItemId,
        ItemIds::ExtraMovesEndGameSeasonPass7ItemId};
    return ids;
}

const Schedule<int, int>& MoreExtraMovesItemIdMap() {
    return Kept([] { return AppConfig::EndGameOffersByAttempt(ExtraMovesItemIds()); });
}

} // namespace SeasonPassProducts

CONTRIBUTE(EndGameMovesItems, 100, "season pass", {.itemIds = &SeasonPassProducts::ExtraMovesItemIds});

} // namespace velmora
