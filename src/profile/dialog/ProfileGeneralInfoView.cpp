/*
 * Fills the general tab from either a fetched profile or a made-up player. Both routes end in the
 * same labels and share ShowLeague, which draws the badge and yields the number beside it; only
 * the fetched route can end at the line for a player without data.
 */
#include "profile/dialog/ProfileGeneralInfoView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/GameObject.h"
#include "messages/profile/IProfileViewData.h"
#include "profile/ProfileParts.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string Number(int value) {
    return LocalizationManager::Instance().GetStringForNumber(value);
}

} // namespace

void ProfileGeneralInfoView::Configure(const IProfileViewData& profile) {
    // One non-zero figure or a single mastery badge is enough to show the figures: another player
    // with 0 years and 0 points but one badge still gets them. The local player gets them even
    // when all are zero.
    const bool noData = !profile.IsMe() && profile.YearsPlayed() == 0 && profile.PVPPoints() == 0 &&
                        profile.PVPHighestPoints() == 0 && profile.MasteryBadges().empty();
    SetActiveIfNotNull(_noDataObjects, noData);
    SetActiveIfNotNull(_yesDataObjects, !noData);
    if (noData) {
        return;
    }
    SetTextIfNotNull(_yearsPlayed, Number(profile.YearsPlayed()));
    ShowLeague(profile.PVPPoints());
    SetTextIfNotNull(_pvpAwardsCurrent, Number(profile.PVPPoints()));
    SetTextIfNotNull(_pvpAwardsHighest, Number(profile.PVPHighestPoints()));
}

void ProfileGeneralInfoView::ShowLeague(int points) {
    int leaguePoints = 0;
    for (const auto& badge : Contributions<LeagueBadges>::All()) {
        if (_pvpBadge && badge.entry.show) {
            // Each contributed badge draws into the same object, and the last one's return value
            // is the number shown. Without a badge object or a contribution the number stays 0.
            leaguePoints = badge.entry.show(*_pvpBadge, points);
        }
    }
    SetTextIfNotNull(_pvpBadgeLeagueNumber, Number(leaguePoints));
}

void ProfileGeneralInfoView::Configure(const MadeUpPlayer& player) {
    SetActiveIfNotNull(_noDataObjects, false);
    SetActiveIfNotNull(_yesDataObjects, true);
    SetTextIfNotNull(_yearsPlayed, Number(player.yearsPlayed));
    ShowLeague(player.points);
    SetTextIfNotNull(_pvpAwardsCurrent, Number(player.points));
    SetTextIfNotNull(_pvpAwardsHighest, Number(player.highestPoints));
}

DESCRIBE(ProfileGeneralInfoView) {
    FIELD(_yearsPlayed);
    FIELD(_pvpAwardsCurrent);
    FIELD(_pvpAwardsHighest);
    FIELD(_pvpBadge);
    FIELD(_pvpBadgeLeagueNumber);
    FIELD(_noDataObjects);
    FIELD(_yesDataObjects);
}

} // namespace velmora
