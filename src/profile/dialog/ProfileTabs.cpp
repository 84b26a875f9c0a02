/*
 * Fills the general and team tabs from profile data that has already been loaded. Each tab first
 * decides whether it has anything to tell, switches its two opposite sets of objects accordingly,
 * and writes its labels only when the filled set is showing.
 */
#include "profile/dialog/ProfileTabs.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "messages/profile/IProfileViewData.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string Number(int value) {
    return LocalizationManager::Instance().GetStringForNumber(value);
}

void SetActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        SetActiveIfNotNull(object, active);
    }
}

} // namespace

void ProfileGeneralInfoView::Configure(const IProfileViewData& profile) {
    const bool noData = !profile.IsMe() && profile.YearsPlayed() == 0 && profile.PVPPoints() == 0 &&
                        profile.PVPHighestPoints() == 0 && profile.MasteryBadges().empty();
    SetActive(_noDataObjects, noData);
    SetActive(_yesDataObjects, !noData);
    // Both sets have been switched by now, so leaving early still gives a complete tab, with the
    // labels in the hidden set untouched.
    if (noData) {
        return;
    }
    SetTextIfNotNull(_yearsPlayed, Number(profile.YearsPlayed()));
    SetTextIfNotNull(_pvpAwardsCurrent, Number(profile.PVPPoints()));
    SetTextIfNotNull(_pvpAwardsHighest, Number(profile.PVPHighestPoints()));
}

void ProfileTeamView::Configure(const Ptr<TeamProfileJson>& team, const IProfileViewData& profile) {
    // A team record alone is not enough: one whose id is 0 counts as no team, just as a null one
    // does.
    const bool inTeam = team && team->id > 0;
    SetActiveIfNotNull(_notOnTeam, !inTeam);
    SetActive(_onTeamObjects, inTeam);
    if (!inTeam) {
        return;
    }
    LoadSprite(_teamAvatar, AvatarPath(*team));
    SetTextIfNotNull(_teamName, team->name);
    // The role is read from the profile, not from the team record, so both arguments have to
    // describe the same player.
    SetTextIfNotNull(_viewRoleText, TeamManager::RoleToString(static_cast<TeamRole>(profile.Role())));
}

DESCRIBE(ProfileGeneralInfoView) {
    FIELD(_yearsPlayed);
    FIELD(_pvpAwardsCurrent);
    FIELD(_pvpAwardsHighest);
    FIELD(_noDataObjects);
    FIELD(_yesDataObjects);
}

DESCRIBE(ProfileTeamView) {
    FIELD(_notOnTeam);
    FIELD(_onTeamObjects);
    FIELD(_teamAvatar);
    FIELD(_teamName);
    FIELD(_viewRoleText);
}

} // namespace velmora
