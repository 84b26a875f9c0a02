#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;

/// Tells the player that they are no longer in a team, with the team's name and avatar.
class RemovedFromTeamView : public Component {
    DESCRIBED(RemovedFromTeamView, Component)
public:
    static constexpr char kPrefabName[] = "features/team/TeamRemovedFromTeamDialog";

    static void Present(const std::string& name, const std::string& avatar);
    void Configure(const std::string& memberName, const std::string& avatar);

private:
    Ref<FontController> _nameText;
    Ref<Image> _avatarImage;
};

} // namespace velmora
