/*
 * Gives event currencies their shared removal rule: a match on or beside one raises a single flag,
 * which CanBeRemoved then reports.
 */
#include "puzzle/tiles/pieces/TilePropertyEventCurrency.h"

#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

void LogRecolor(TilePropertyType type) {
    Log::Error("Called SetColor on {0}", EnumName(type));
}

} // namespace

const char* TilePropertyEventCurrency::BlockFolder() {
    return PuzzleConfig::IsCollapse() ? "blocks" : "tiles";
}

// Only logs an error; no colour is stored, so the tile stays as it was.
void TilePropertyEventCurrency::RefuseColor() const {
    LogRecolor(Type());
}

bool TilePropertyEventCurrency::UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) {
    _toBeRemoved = true;
    return true;
}

std::string TilePropertyVIPTicket::UIImage() {
    return "puzzle/tiles/vip_ticket/vip_ticket_ui.png";
}

REGISTER_TILE_KIND(VIPTicket);

} // namespace velmora
