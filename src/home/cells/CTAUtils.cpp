#include "home/cells/CTAUtils.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora::CTAUtils {

// TODO(events): the VIP, match, tournament, limited-time and DIY rooms count with their own managers.
int ComputeNotificationCount(int64_t expansionId) {
    const Ptr<ExpansionMessage> room = App::Context() ? App::Context()->GetExpansion(expansionId) : nullptr;
    return room ? GetNumCellsCanBeCompleted(*room, App::User().Coins()) : 0;
}

} // namespace velmora::CTAUtils
