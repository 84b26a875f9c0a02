/*
 * Opens the team features through one shared test, IsTeam, which is also contributed to the social
 * feature gates.
 */
#include "teams/TeamGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "core/collections/Contributions.h"
#include "profile/ProfileGates.h"
#include "teams/TeamManager.h"

namespace velmora::TeamGates {

bool IsTeam() {
    // The social switch comes first; while it is off, && stops there and TeamManager isn't asked.
    return App::Config().IsSocialEnabled() && Gates::LayoutHasFeatureOf(PortraitMode::V2_5) &&
           TeamManager::Instance().IsEligibleForPreview();
}

bool IsEmoji() {
    return IsTeam();
}

bool IsTeamNudge() {
    return IsTeam();
}

bool IsTeamContest() {
    return IsTeam();
}

bool IsTeamChest() {
    return IsTeam();
}

} // namespace velmora::TeamGates

namespace velmora {

CONTRIBUTE(SocialFeatureGates, 200, "teams", {.open = &TeamGates::IsTeam});

} // namespace velmora
