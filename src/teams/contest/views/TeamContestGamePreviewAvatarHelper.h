#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class GameObject;
class Image;

/// One contest participant in the level preview: the avatar, the flags they hold on the level and a mark when it is
/// the player.
class TeamContestGamePreviewAvatarHelper : public Component {
    DESCRIBED(TeamContestGamePreviewAvatarHelper, Component)
public:
    void Configure(int id, int flagCount);

private:
    Ref<Image> _avatarImage;
    /// The gold frame of a running season pass; optional.
    Ref<GameObject> _avatarSeasonPassBorder;
    Ref<FontController> _flagCountText;
    Ref<GameObject> _meIndicatorObject;
    std::vector<Ref<GameObject>> _flagIcons;
};

} // namespace velmora
