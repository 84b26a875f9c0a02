/*
 * Picks the coin template from the current match's currency index and refuses any recolouring.
 */
#include "pvp/match/TilePropertyPVPCurrency.h"

#include "messages/pvp/PVPMessages.h"
#include "puzzle/tiles/TileKinds.h"
#include "pvp/match/PVPManager.h"

namespace velmora {

// Indexes count from 0 but template names from 1, so index 0 gives pvp_currency_001.
std::string TilePropertyPVPCurrency::TemplatePathForMatch(int currencyIndex) {
    return Format("puzzle/{0}/pvp_currency/pvp_currency_{1:D3}", BlockFolder(), currencyIndex + 1);
}

std::string TilePropertyPVPCurrency::TemplatePath() const {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    // Without a current match the first design stands in.
    return TemplatePathForMatch(match ? match->currencyIndex : 0);
}

void TilePropertyPVPCurrency::SetColorWithDelay(const Ref<TileBehaviour>&, TileColor, float) {
    RefuseColor();
}

REGISTER_TILE_KIND(PVPCurrency);

} // namespace velmora
