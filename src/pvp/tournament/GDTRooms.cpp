#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/MatchRooms.h"
#include "pvp/tournament/GDTManager.h"

namespace velmora {

namespace {

using Rooms = MatchRooms<GDTManager, &GDTManager::CurrentlyInGDTExpansion, &ExpansionMessage::IsGDT>;

CONTRIBUTE(FeatureRooms, 400, "tournament", {Rooms::kEntry});

} // namespace

} // namespace velmora
