#include "home/cells/CTAUtils.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerWallet.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora::CTAUtils {

/// The cells that the player can complete now: in a feature's room as its feature counts them, elsewhere those that
/// the coins pay for.
int ComputeNotificationCount(int64_t expansionId) {
    if (const std::optional<int> counted = FeatureRooms::CellsCanBeCompleted(expansionId)) {
        return *counted;
    }
    const Ptr<ExpansionMessage> room = App::Context() ? App::Context()->GetExpansion(expansionId) : nullptr;
    return room ? GetNumCellsCanBeCompleted(*room, UserWallet().Coins()) : 0;
}

} // namespace velmora::CTAUtils
