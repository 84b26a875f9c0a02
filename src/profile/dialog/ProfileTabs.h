#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class IProfileViewData;
class Image;
class TeamProfileJson;

/// The profile's general tab: years played and the match league. Another player of whom nothing is known shows a line
/// that says so.
class ProfileGeneralInfoView : public Component {
    DESCRIBED(ProfileGeneralInfoView, Component)
public:
    void Configure(const IProfileViewData& profile);

private:
    Ref<FontController> _yearsPlayed;
    Ref<FontController> _pvpAwardsCurrent;
    Ref<FontController> _pvpAwardsHighest;
    std::vector<Ref<GameObject>> _noDataObjects;
    std::vector<Ref<GameObject>> _yesDataObjects;
};

/// The profile's team tab: the player's team with its badge and the player's role in it, or a line without one.
// TODO(profile): the contest and team chest figures, the opt-in marks and the role editor with its buttons (remove,
// role info, join), which the team screens' dialogs answer.
class ProfileTeamView : public Component {
    DESCRIBED(ProfileTeamView, Component)
public:
    void Configure(const Ptr<TeamProfileJson>& team, const IProfileViewData& profile);

private:
    Ref<GameObject> _notOnTeam;
    std::vector<Ref<GameObject>> _onTeamObjects;
    Ref<Image> _teamAvatar;
    Ref<FontController> _teamName;
    Ref<FontController> _viewRoleText;
};

} // namespace velmora
