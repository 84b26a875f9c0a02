#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/MatchRooms.h"
#include "pvp/match/PVPManager.h"

namespace velmora {

namespace {

using Rooms = MatchRooms<PVPManager, &PVPManager::CurrentlyInPVPExpansion, &ExpansionMessage::IsPVP>;

CONTRIBUTE(FeatureRooms, 300, "pvp", {Rooms::kEntry});

} // namespace

} // namespace velmora
