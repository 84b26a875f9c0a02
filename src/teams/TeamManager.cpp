#include "teams/TeamManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"

namespace velmora {

namespace {

Global<TeamManager> instance;

} // namespace

TeamManager& TeamManager::Instance() {
    return *instance;
}

bool TeamManager::IsEligibleForPreview() const {
    return App::User().Level() >= PreviewLevel;
}

// TODO(teams): at the first sync (AppSteps), Init of ChatListener, PresenceListener, TeamListener, TeamChestAPI and
// TeamContestAPI, and TeamListener::Load whenever the socket connects.

} // namespace velmora
