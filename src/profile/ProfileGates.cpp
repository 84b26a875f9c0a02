#include "profile/ProfileGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "leaderboards/LeaderboardGates.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"
#include "pvp/PVPGates.h"
#include "teams/TeamGates.h"

namespace velmora::ProfileGates {

bool HasSocialData() {
    if (!App::Config().IsSocialEnabled()) {
        return false;
    }
    if (LeaderboardGates::IsLeaderboard() || TeamGates::IsTeam() || PVPGates::IsPVP() || PVPGates::IsGDT()) {
        return true;
    }
    const Ptr<ProfileMessage> profile = ProfileManager::Instance().Profile();
    return profile && profile->isNameSet;
}

} // namespace velmora::ProfileGates
