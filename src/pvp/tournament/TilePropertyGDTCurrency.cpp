/*
 * Builds the prefab path of the tournament's coins from the last round in the player's record, or
 * the first round's without one, and passes every request for a tile colour to RefuseColor.
 */
#include "pvp/tournament/TilePropertyGDTCurrency.h"

#include "messages/pvp/GDTMessages.h"
#include "puzzle/tiles/TileKinds.h"
#include "pvp/tournament/GDTManager.h"

namespace velmora {

std::string TilePropertyGDTCurrency::TemplatePathForRound(int roundIndex) {
    // Round indices count from 0 and the prefabs from 1 with two digits, so index 0 ends in
    // "round_01".
    return Format("puzzle/{0}/gdt_currency/gdt_currency_round_{1:00}", BlockFolder(), roundIndex + 1);
}

std::string TilePropertyGDTCurrency::TemplatePath() const {
    const Ptr<UserGDTEventMessage> event = GDTManager::Instance().UserEvent();
    return TemplatePathForRound(event && !event->rounds.empty() ? event->rounds.back()->roundIndex : 0);
}

void TilePropertyGDTCurrency::SetColorWithDelay(const Ref<TileBehaviour>&, TileColor, float) {
    RefuseColor();
}

REGISTER_TILE_KIND(GDTCurrency);

} // namespace velmora
