#include "app/control/Notifier.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "messages/teams/TeamContestMessages.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"

// The team contest's reminder while the game is in the background: to a member with attempts left, as it ends.

namespace velmora {

namespace {

Notification ContestEndsSoon(const LocalNotificationMessage&, bool) {
    if (PlayerTeam::TeamId() == 0) {
        return {};
    }
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    if (!contest || contest->State() != TeamContestState::Active || contest->GetMyRemainingAttempts() < 1) {
        return {};
    }
    const int64_t left = contest->RemainingActiveTime();
    return left > 0 ? Notification{.delay = int(left), .text = Localize("PN:TEAM_RALLY_ENDS_SOON")} : Notification{};
}

CONTRIBUTE(FeatureReminders, 200, "team contest ends soon",
           {.type = LocalNotificationType::TeamContestEndsSoon, .reminder = &ContestEndsSoon});

} // namespace

} // namespace velmora
