/*
 * Contributes the tournament's match rooms, with a cell icon chosen by round.
 */
#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/MatchRooms.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"

namespace velmora {

namespace {

using Rooms = MatchRooms<GDTManager, &GDTManager::CurrentlyInGDTExpansion, &ExpansionMessage::IsGDT>;

/// A round's cells cost the current round's currency.
std::string CellCurrencyIcon(const CellMessage& /*cell*/) {
    // CurrentRound may ask the manager to start a round when none is pending or active; without
    // one, round 1's icon is used.
    return CurrencyImagePath(CurrentRound(GDTManager::Instance().UserEvent()));
}

CONTRIBUTE(FeatureRooms, 400, "tournament", {Rooms::WithCellCurrencyIcon(&CellCurrencyIcon)});

} // namespace

} // namespace velmora
