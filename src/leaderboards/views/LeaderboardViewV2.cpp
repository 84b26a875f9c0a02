#include "leaderboards/views/LeaderboardViewV2.h"

#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

// TODO(leaderboards): loading, ranking and the prize, once the backend's boards exist.
void LeaderboardViewV2::Configure() {
    ScoreLeaderboardView::Configure();
}

void LeaderboardViewV2::Refresh() {}

void LeaderboardViewV2::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

void LeaderboardViewV2::PresentRewards() {}

EventRewardBoxType LeaderboardViewV2::GetRewardBoxType(int) const {
    return EventRewardBoxType::None;
}

std::vector<Ptr<ScoreLeaderboardEntry>> LeaderboardViewV2::Entries() const {
    return {};
}

int LeaderboardViewV2::PlayerIndex() const {
    return -1;
}

void LeaderboardViewV2::FinishAndCallHandler() {}

void LeaderboardViewV2::LoadComplete(bool, Ptr<ScoreLeaderboard>) {}

DESCRIBE(LeaderboardViewV2) {
    HANDLER(HideDialog);
    HANDLER(ClaimClicked);
}

} // namespace velmora
