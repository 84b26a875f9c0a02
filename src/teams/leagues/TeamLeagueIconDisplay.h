#pragma once

#include "engine/scene/Component.h"
#include "messages/teams/ChatMessages.h"

namespace velmora {

class Image;
class TeamProfileJson;
class TeamTooltipHelper;

/// A team's league medal beside its name, on every team surface; a tap names the league. A team outside the leagues,
/// or one that plays no contests, shows none.
class TeamLeagueIconDisplay : public Component {
    DESCRIBED(TeamLeagueIconDisplay, Component)
public:
    void Configure(const TeamProfileJson* team);
    void Configure(TeamLeague league);

private:
    Ref<TeamTooltipHelper> _tooltipHelper;
    Ref<Image> _leagueIcon;
    Ref<GameObject> _container;
};

} // namespace velmora
