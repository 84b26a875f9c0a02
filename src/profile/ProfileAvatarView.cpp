/*
 * Turns an avatar key and a user id into a drawn avatar: the picture, the season frame, the badges
 * and what a tap opens. The Configure overloads settle whether the view shows the local player and
 * pass through Show, which keeps the focus and the id for later taps and redraws. While enabled,
 * the view listens to the profile manager's update signal and configures itself again if it shows
 * the local player. Badges are left to contributed features, and their containers are hidden when
 * none takes them.
 */
#include "profile/ProfileAvatarView.h"

#include "core/collections/Contributions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Unicode.h"
#include "messages/profile/IProfileAvatarViewData.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileParts.h"
#include "profile/dialog/ProfileView.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

constexpr const char* kPicture = "avatars/avatar_";

} // namespace

// Another player wears the avatar they chose, also when it is the player's own: every new player starts with the same
// one, so teammates often share it.
std::string ProfileAvatarView::PicturePath(std::string_view avatar, int userID) {
    if (std::string own = AvatarOption::PicturePath(avatar); !own.empty()) {
        return own;
    }
    // A blank key falls back to the user id and an unknown key to its hash, so the choice needs no
    // storage. User 25 without a key gets 25 % 12 + 1 = 2, hence "avatars/avatar_02". The unsigned
    // cast keeps the remainder from going negative.
    const uint64_t key = Unicode::IsBlank(avatar) ? static_cast<uint64_t>(userID) : StableHash(avatar);
    const int n = static_cast<int>(key % kPictureCount) + 1;
    return Concat(kPicture, n < 10 ? "0" : "", n);
}

void ProfileAvatarView::Configure(ProfileFocus focus) {
    _isLocalPlayer = true;
    const LocalProfileViewData me;
    // The badge list may stay empty here, because ShowBadges reads the local player's own once the
    // flag above is set.
    Show(ProfileManager::Instance().Profile()->avatar, me.UserId(), me.LatestPurchasedSeasonId(), focus, {});
}

void ProfileAvatarView::Configure(const IProfileAvatarViewData& data, ProfileFocus focus) {
    Configure(data.Avatar(), data.UserID(), data.LatestPurchasedSeasonId(), focus, data.DisplayedMasteryBadges());
}

void ProfileAvatarView::Configure(std::string_view avatar, int userID, int latestPurchasedSeasonId, ProfileFocus focus,
                                  const std::vector<uint64_t>& masteries) {
    _isLocalPlayer = false;
    Show(avatar, userID, latestPurchasedSeasonId, focus, masteries);
}

void ProfileAvatarView::OnEnable() {
    ProfileManager::Instance().OnProfileUpdated += Bind(this, &ProfileAvatarView::OnProfileUpdated);
}

void ProfileAvatarView::OnDisable() {
    ProfileManager::Instance().OnProfileUpdated -= Bind(this, &ProfileAvatarView::OnProfileUpdated);
}

void ProfileAvatarView::OnProfileUpdated() {
    if (_isLocalPlayer) {
        // Passing the stored focus back in keeps the tap's target through the redraw.
        Configure(_focus);
    }
}

void ProfileAvatarView::SetTapEnabled(bool enabled) {
    _tapEnabled = enabled;
    // A picture that opens nothing does not give under the finger either.
    if (_tapButton) {
        _tapButton->SetInteractable(enabled);
    }
}

void ProfileAvatarView::OnTap() {
    // The screen's own action wins over the profile, and the return keeps one tap from doing both.
    if (_tapEnabled && Tapped) {
        Tapped();
        return;
    }
    if (_tapEnabled && ProfileView::IsAvailable()) {
        // The cast goes by number, so the values of ProfileFocus must stay in step with those of
        // ProfileView::Focus.
        ProfileView::Present(_userID, static_cast<ProfileView::Focus>(_focus));
    }
}

void ProfileAvatarView::Show(std::string_view avatar, int userID, int latestPurchasedSeasonId, ProfileFocus focus,
                             const std::vector<uint64_t>& masteries) {
    _focus = focus;
    // Stored before ShowBadges runs, which compares this id with the local player's.
    _userID = userID;
    // The drawn face's own picture from the content network replaces the packaged one as it arrives.
    const std::string picture = PicturePath(avatar, userID);
    // The file name serves as the key: "avatars/avatar_02" gives "avatar_02". Without a slash,
    // npos + 1 wraps to 0 and the whole string is kept.
    const std::string key = picture.substr(picture.rfind('/') + 1);
    const Ptr<Avatar> known = AvatarManager::Instance().GetAvatar(key, 0);
    const auto* option = dynamic_cast<const AvatarOption*>(known.Get());
    AvatarOption::LoadPicture(_avatarImage, key, option ? std::string_view(option->revision) : std::string_view());
    if (_seasonPassBorder) {
        // The frame is asked for with the player's original key and season, not with the fallback
        // picture's key used above.
        const Ptr<Avatar> resolved = AvatarManager::Instance().GetAvatar(avatar, latestPurchasedSeasonId);
        _seasonPassBorder->SetActive(resolved->ShowSeasonPassBorder());
    }
    ShowBadges(masteries);
}

void ProfileAvatarView::ShowBadges(const std::vector<uint64_t>& chosen) {
    // The local player can also turn up in a row of other players' data, so the id is compared
    // too; id 0 never matches.
    const bool me = _isLocalPlayer || (_userID != 0 && _userID == LocalProfileViewData().UserId());
    const std::vector<uint64_t> badges = me ? LocalProfileViewData().DisplayedMasteryBadges() : chosen;
    // The first feature that answers true has dressed the containers, and later ones are not
    // asked.
    for (const auto& feature : Contributions<AvatarBadges>::All()) {
        if (feature.entry.show(_badgeContainers, badges)) {
            return;
        }
    }
    for (const Ref<GameObject>& container : _badgeContainers) {
        if (container) {
            container->SetActive(false);
        }
    }
}

DESCRIBE(ProfileAvatarView) {
    FIELD(_avatarImage);
    OPTIONAL_FIELD(_seasonPassBorder);
    OPTIONAL_FIELD(_badgeContainers);
    OPTIONAL_FIELD(_tapButton);
    HANDLER(OnTap);
}

} // namespace velmora
