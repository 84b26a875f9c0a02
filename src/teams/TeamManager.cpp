#include "teams/TeamManager.h"

#include "app/App.h"
#include "app/control/Notifier.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"

namespace velmora {

namespace {

Global<TeamManager> instance;

// TODO(teams): the reminders of the team chest and the team contest.
Notification NoReminder(const LocalNotificationMessage&, bool) {
    return {};
}

} // namespace

TeamManager& TeamManager::Instance() {
    return *instance;
}

bool TeamManager::IsEligibleForPreview() const {
    return App::User().Level() >= PreviewLevel;
}

// TODO(teams): the pictures of the team avatars; none is drawn yet.
std::string TeamManager::LocalAvatarPath(const std::string& /*avatar*/) const {
    return {};
}

// TODO(teams): at the first sync (AppSteps), Init of ChatListener, PresenceListener, TeamListener, TeamChestAPI and
// TeamContestAPI, and TeamListener::Load whenever the socket connects.

CONTRIBUTE(FeatureReminders, 200, "team chest started",
           {.type = LocalNotificationType::TeamChestStarted, .reminder = &NoReminder});
CONTRIBUTE(FeatureReminders, 200, "team chest ends soon",
           {.type = LocalNotificationType::TeamChestEndsSoon, .reminder = &NoReminder});
CONTRIBUTE(FeatureReminders, 200, "team contest ends soon",
           {.type = LocalNotificationType::TeamContestEndsSoon, .reminder = &NoReminder});

} // namespace velmora
