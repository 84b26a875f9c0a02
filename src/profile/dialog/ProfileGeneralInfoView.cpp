#include "profile/dialog/ProfileGeneralInfoView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/GameObject.h"
#include "messages/profile/IProfileViewData.h"
#include "pvp/match/FakePVPOpponent.h"
#include "pvp/match/PVPLeagueSchedule.h"
#include "pvp/match/views/PVPLeagueBadgeView.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string Number(int value) {
    return LocalizationManager::Instance().GetStringForNumber(value);
}

} // namespace

void ProfileGeneralInfoView::Configure(const IProfileViewData& profile) {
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
    const std::optional<PVPLeagueInfo> league = PVPLeagueSchedule::LeagueOf(points);
    if (_pvpBadge) {
        _pvpBadge->Configure(league);
    }
    SetTextIfNotNull(_pvpBadgeLeagueNumber, Number(league ? league->points : 0));
}

void ProfileGeneralInfoView::Configure(const FakePVPOpponent& opponent) {
    SetActiveIfNotNull(_noDataObjects, false);
    SetActiveIfNotNull(_yesDataObjects, true);
    SetTextIfNotNull(_yearsPlayed, Number(opponent.YearsPlayed));
    ShowLeague(opponent.Points());
    SetTextIfNotNull(_pvpAwardsCurrent, Number(opponent.Points()));
    SetTextIfNotNull(_pvpAwardsHighest, Number(opponent.HighestPoints));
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
