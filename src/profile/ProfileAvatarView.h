#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class IProfileAvatarViewData;
class Image;

/// Why an avatar is shown, which decides what a tap on it may open.
enum class ProfileFocus { General = 0, Leaderboard = 3 };

/// A player's round portrait: the local player's own, or another player's from a board's row.
// TODO(profile): the avatars that players choose, their season-pass border and the profile a tap opens; until then
// each player gets one of the stock portraits, always the same one for the same avatar or player.
class ProfileAvatarView : public Component {
    DESCRIBED(ProfileAvatarView, Component)
public:
    /// The stock portrait of an avatar id, else of a user id.
    static std::string AvatarImagePath(std::string_view avatarId, int userId);

    /// The local player.
    void Configure(ProfileFocus focus);
    void Configure(const IProfileAvatarViewData& data, ProfileFocus focus);

    bool TapEnabled = false;

private:
    void Show(const std::string& path, ProfileFocus focus);

    Ref<Image> _avatarImage;
    ProfileFocus _focus = ProfileFocus::General;
};

} // namespace velmora
