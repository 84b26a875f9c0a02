/*
 * Reads the local player's team, role and counters afresh from their owners at every call, so
 * nothing here can go stale.
 */
#include "teams/PlayerTeam.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/teams/TeamMessages.h"
#include "profile/ProfileManager.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"

namespace velmora::PlayerTeam {

Ptr<TeamProfileJson> Team() {
    return TeamListener::Instance().Team();
}

int TeamId() {
    const Ptr<TeamProfileJson> team = Team();
    return team ? team->id : 0;
}

TeamRole Role() {
    const Ptr<TeamProfileJson> team = Team();
    // Without a team the role is Member, so a caller that must tell the two apart checks Team()
    // first.
    return team ? GetMyRole(*team) : TeamRole::Member;
}

bool IsContestOptOut() {
    return ProfileManager::Instance().Profile()->contestOptOut;
}

int TotalTeamChestKeys() {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? user->totalTeamChestKeys : 0;
}

} // namespace velmora::PlayerTeam
