#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/MatchRooms.h"
#include "pvp/match/PVPManager.h"

namespace velmora {

namespace {

using Rooms = MatchRooms<PVPManager, &PVPManager::CurrentlyInPVPExpansion, &ExpansionMessage::IsPVP>;

/// A match's cells cost the current match's currency.
std::string CellCurrencyIcon(const CellMessage& /*cell*/) {
    return CurrencyImagePath(PVPManager::Instance().CurrentMatch());
}

CONTRIBUTE(FeatureRooms, 300, "pvp", {Rooms::WithCellCurrencyIcon(&CellCurrencyIcon)});

} // namespace

} // namespace velmora
