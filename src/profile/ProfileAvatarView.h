#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class IProfileAvatarViewData;
class Image;

/// Where an avatar is shown, which decides how much of the player it tells.
enum class AvatarFocus { General = 0, Leaderboard = 3 };

/// A player's round portrait in a row of players: the player's own, or another's from a board or a match.
// TODO(profile): a tap that opens the player's profile, as the focus tells.
class ProfileAvatarView : public Component {
    DESCRIBED(ProfileAvatarView, Component)
public:
    /// The local player.
    void Configure(AvatarFocus focus);
    void Configure(const IProfileAvatarViewData& data, AvatarFocus focus);

private:
    void Show(const std::string& avatarId, int latestPurchasedSeasonId);

    Ref<Image> _image;
    Ref<GameObject> _seasonPassBorder;
};

} // namespace velmora
