/*
 * Forwards each call to the dialog that shows it, so code that opens a team chest dialog need not
 * include the dialogs' headers.
 */
#include "teams/teamchest/TeamChestViews.h"

#include "teams/teamchest/TeamChestDialogs.h"
#include "teams/views/TeamIntroView.h"

namespace velmora::TeamChestViews {

void PresentReward(const Ptr<TeamChestLevelMessage>& chest, int levelCount) {
    TeamChestRewardView::Present(chest, levelCount);
}

void PresentMaxKeysReached() {
    TeamChestMaxKeysView::Present();
}

void PresentEventStart() {
    TeamIntroView::PresentTeamChestEventStart();
}

} // namespace velmora::TeamChestViews
