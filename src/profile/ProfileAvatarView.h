#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class Avatar;
class Button;
class IProfileAvatarViewData;
class GameObject;
class Image;

/// What a screen shows a player's avatar for; it decides what a tap on it opens.
enum class ProfileFocus { General = 0, Leaderboard = 3 };

/// A player's avatar picture with the mastery badges they show, where masteries are open: the local player's, which
/// follows every saved change at once, or another player's from the avatar data of a row.
class ProfileAvatarView : public Component {
    DESCRIBED(ProfileAvatarView, Component)
public:
    static constexpr int kPictureCount = 12;

    /// The local player.
    void Configure(ProfileFocus focus);
    void Configure(const IProfileAvatarViewData& data, ProfileFocus focus);
    void Configure(std::string_view avatar, int userID, int latestPurchasedSeasonId, ProfileFocus focus,
                   const std::vector<uint64_t>& masteries = {});

    /// The picture of an avatar key: its own when the game has one; a player without a key is still shown the same
    /// picture each time, by user id, and an unknown key always the same one of the starter set.
    static std::string PicturePath(std::string_view avatar, int userID);

    /// A tap opens the player's profile, where masteries are open, or does what the screen gave in its place.
    void OnTap();

    bool TapEnabled() const { return _tapEnabled; }
    void SetTapEnabled(bool enabled);
    /// What a tap does in place of the profile, as a match's opponent shows theirs in a limited form.
    Action<> Tapped;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(std::string_view avatar, int userID, int latestPurchasedSeasonId, ProfileFocus focus,
              const std::vector<uint64_t>& chosen);
    /// A badge in each place that has one; the local player always wears their own.
    void ShowBadges(const std::vector<uint64_t>& chosen);
    void OnProfileUpdated();

    Ref<Image> _avatarImage;
    /// The gold frame of a running season pass; optional.
    Ref<GameObject> _seasonPassBorder;
    /// One place a badge, in the order of the places of the badges shown; optional.
    std::vector<Ref<GameObject>> _badgeContainers;
    Ref<Button> _tapButton;
    ProfileFocus _focus = ProfileFocus::General;
    bool _tapEnabled = true;
    int _userID = 0;
    bool _isLocalPlayer = false;
};

} // namespace velmora
