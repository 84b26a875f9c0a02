#include "events/teamchest/TeamChestViews.h"

namespace velmora::TeamChestViews {

// TODO(team-chest): the chest's reward dialog ("features/team/TeamChestRewardView"), the most a member may give
// ("features/team/TeamChestMaxKeysReachedDialog") and the event's start in the team's intro dialog.
void PresentReward(const Ptr<TeamChestLevelMessage>& /*chest*/, int /*levelCount*/) {}
void PresentMaxKeysReached() {}
void PresentEventStart() {}

} // namespace velmora::TeamChestViews
