/*
 * Lists ExpireSoon as a handler that forwards to the team contest API, while Awake removes the
 * whole object, not just this component.
 */
#include "teams/leagues/TeamLeagueDebugTools.h"

#include "engine/scene/GameObject.h"
#include "teams/contest/TeamContestAPI.h"

namespace velmora {

void TeamLeagueDebugTools::Awake() {
    Destroy(GetGameObject());
}

void TeamLeagueDebugTools::ExpireSoon() {
    TeamContestAPI::Instance().DebugEndSeason();
}

DESCRIBE(TeamLeagueDebugTools) {
    HANDLER(ExpireSoon);
}

} // namespace velmora
