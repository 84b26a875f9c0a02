#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class IProfileAvatarViewData;
class Image;

/// What a screen shows a player's avatar for; it decides what a tap on it opens.
enum class ProfileFocus { General = 0, Leaderboard = 3 };

/// A player's avatar picture: the local player's, or another player's from the avatar data of a board row.
// TODO(profile): the avatars of the content, their season-pass borders, mastery badges and a tap that opens the
// profile.
class ProfileAvatarView : public Component {
    DESCRIBED(ProfileAvatarView, Component)
public:
    static constexpr int kPictureCount = 12;

    /// The local player.
    void Configure(ProfileFocus focus);
    void Configure(const IProfileAvatarViewData& data, ProfileFocus focus);

    /// The picture of an avatar key; a player without one is still shown the same picture each time, by user id.
    static std::string PicturePath(std::string_view avatar, int userID);

    bool TapEnabled = false;

private:
    void Show(std::string_view avatar, int userID, ProfileFocus focus);

    Ref<Image> _avatarImage;
    ProfileFocus _focus = ProfileFocus::General;
};

} // namespace velmora
