/*
 * Shows or hides a league medal through two overloads. The one taking a team decides whether the
 * team gets a medal and passes its league on; the one taking a league sets the sprite and tooltip
 * and can also be called directly.
 */
#include "teams/leagues/TeamLeagueIconDisplay.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "teams/TeamRecords.h"
#include "teams/leagues/TeamLeagueManager.h"
#include "teams/views/TeamTooltipHelper.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

void TeamLeagueIconDisplay::Configure(const TeamProfileJson* team) {
    // The null test must come first, as the other two dereference the team.
    const bool wanted = team && IsTeamContestSupported(*team) && !IsNoLeague(*team);
    SetActiveIfNotNull(_container, wanted);
    if (wanted) {
        Configure(League(*team));
    }
}

void TeamLeagueIconDisplay::Configure(TeamLeague league) {
    SetActiveIfNotNull(_container, league != TeamLeague::NONE);
    if (league == TeamLeague::NONE) {
        return;
    }
    // A medal that shows must take up room in its row; when it is hidden this setting is left as
    // it was.
    if (const Ref<LayoutElement> element = GetGameObject()->GetComponent<LayoutElement>()) {
        element->SetIgnoresLayout(false);
    }
    LoadSprite(_leagueIcon, TeamLeagueManager::GetIconForLeague(league));
    if (_tooltipHelper) {
        _tooltipHelper->SetLocalizationKey(TeamLeagueManager::GetLocalizationKeyForLeague(league));
    }
}

DESCRIBE(TeamLeagueIconDisplay) {
    OPTIONAL_FIELD(_tooltipHelper);
    FIELD(_leagueIcon);
    FIELD(_container);
}

} // namespace velmora
