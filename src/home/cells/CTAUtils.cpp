#include "home/cells/CTAUtils.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora::CTAUtils {

/// The cells that the player's coins can complete; the rooms of the events have no count of their own yet.
int ComputeNotificationCount(int64_t expansionId) {
    const Ptr<ExpansionMessage> room = App::Context() ? App::Context()->GetExpansion(expansionId) : nullptr;
    return room ? GetNumCellsCanBeCompleted(*room, App::User().Coins()) : 0;
}

} // namespace velmora::CTAUtils
