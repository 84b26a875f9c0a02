#include "events/teamchest/TeamChestViews.h"

#include "events/teamchest/TeamChestDialogs.h"

namespace velmora::TeamChestViews {

void PresentReward(const Ptr<TeamChestLevelMessage>& chest, int levelCount) {
    TeamChestRewardView::Present(chest, levelCount);
}

void PresentMaxKeysReached() {
    TeamChestMaxKeysView::Present();
}

// TODO(team-chest): the event's start in the team's intro dialog.
void PresentEventStart() {}

} // namespace velmora::TeamChestViews
