/*
 * Gives the rest of the game one entry to the player's team and to team requests. In PlayerTeam,
 * Team() chooses between the demo team and the listener's, and TeamId and Role build on it, so the
 * three agree on which team is meant. The contest choice lives in the profile and the key total in
 * the saved user state. TeamsService forwards its calls to the team manager and to the team and
 * chat calls, handing the handler on.
 */
#include "teams/TeamsService.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "config/player/AppUser.h"
#include "core/collections/ServiceLocator.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "profile/ProfileManager.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatAPI.h"
#include "teams/ftue/TeamFtueManager.h"

namespace velmora {

namespace PlayerTeam {

// Once the first-time flow has moved into the demo team's chat, the whole game sees the player in the demo team.
Ptr<TeamProfileJson> Team() {
    const TeamFtueManager& ftue = TeamFtueManager::Instance();
    // States compare by their order in the enum: FakeTeam3 itself still gives the listener's team,
    // and the states after it give the demo team.
    if (ftue.IsActive() && ftue.CurrentState() > TeamFtueState::FakeTeam3) {
        return TeamFtueManager::Instance().DemoTeam();
    }
    return TeamListener::Instance().Team();
}

int TeamId() {
    const Ptr<TeamProfileJson> team = Team();
    return team ? team->id : 0;
}

TeamRole Role() {
    const Ptr<TeamProfileJson> team = Team();
    // Member is also the answer without a team, so it does not prove that the player is in one.
    return team ? GetMyRole(*team) : TeamRole::Member;
}

bool IsTeamContestOptOut() {
    return Locate<ProfileManager>().Profile()->contestOptOut;
}

void SetTeamContestOptOut(bool optOut) {
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    // An unchanged choice returns early and spares the immediate save below.
    if (!profile || profile->contestOptOut == optOut) {
        return;
    }
    profile->contestOptOut = optOut;
    AppController::SaveNowIfRunning();
}

int TotalTeamChestKeys() {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? kSavedTotalTeamChestKeys.Of(user) : 0;
}

} // namespace PlayerTeam

namespace TeamsService {

std::vector<std::pair<std::string, std::string>> SortedLocations() {
    return TeamManager::GetSortedTeamLocationList();
}

void FetchTeam(const std::string& teamToken, Action<bool, Ptr<TeamProfileJson>> handler) {
    TeamAPI::Instance().GetTeam(teamToken, std::move(handler));
}

void ShareMasteryLevelUp(int teamId, uint64_t masteryId, Action<bool> handler) {
    ChatAPI::Instance().SendMasteryLevelUp(teamId, masteryId, std::move(handler));
}

void ClaimSeasonPassGift(int teamId, int messageId, Action<bool, std::optional<std::string>> handler) {
    ChatAPI::Instance().ClaimSeasonPassGift(teamId, messageId, std::move(handler));
}

} // namespace TeamsService

} // namespace velmora
