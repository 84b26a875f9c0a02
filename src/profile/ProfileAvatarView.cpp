#include "profile/ProfileAvatarView.h"

#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Unicode.h"
#include "mastery/MasteryManager.h"
#include "messages/profile/IProfileAvatarViewData.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "profile/dialog/ProfileView.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

constexpr const char* kPicture = "avatars/avatar_";

} // namespace

std::string ProfileAvatarView::PicturePath(std::string_view avatar, int userID) {
    if (std::string own = AvatarOption::PicturePath(avatar); !own.empty()) {
        return own;
    }
    const uint64_t key = Unicode::IsBlank(avatar) ? static_cast<uint64_t>(userID) : StableHash(avatar);
    const int n = static_cast<int>(key % kPictureCount) + 1;
    return Concat(kPicture, n < 10 ? "0" : "", n);
}

void ProfileAvatarView::Configure(ProfileFocus focus) {
    _isLocalPlayer = true;
    const LocalProfileViewData me;
    Show(ProfileManager::Instance().Profile()->avatar, me.UserId(), me.LatestPurchasedSeasonId(), focus);
}

void ProfileAvatarView::Configure(const IProfileAvatarViewData& data, ProfileFocus focus) {
    Configure(data.Avatar(), data.UserID(), data.LatestPurchasedSeasonId(), focus);
}

void ProfileAvatarView::Configure(std::string_view avatar, int userID, int latestPurchasedSeasonId,
                                  ProfileFocus focus) {
    _isLocalPlayer = false;
    Show(avatar, userID, latestPurchasedSeasonId, focus);
}

void ProfileAvatarView::OnEnable() {
    ProfileManager::Instance().OnProfileUpdated += Bind(this, &ProfileAvatarView::OnProfileUpdated);
}

void ProfileAvatarView::OnDisable() {
    ProfileManager::Instance().OnProfileUpdated -= Bind(this, &ProfileAvatarView::OnProfileUpdated);
}

void ProfileAvatarView::OnProfileUpdated() {
    if (_isLocalPlayer) {
        Configure(_focus);
    }
}

void ProfileAvatarView::OnTap() {
    if (TapEnabled && Tapped) {
        Tapped();
        return;
    }
    if (TapEnabled && MasteryManager::Instance().IsEnabled()) {
        ProfileView::Present(_userID, static_cast<ProfileView::Focus>(_focus));
    }
}

void ProfileAvatarView::Show(std::string_view avatar, int userID, int latestPurchasedSeasonId, ProfileFocus focus) {
    _focus = focus;
    _userID = userID;
    LoadSprite(_avatarImage, PicturePath(avatar, userID));
    if (_seasonPassBorder) {
        const Ptr<Avatar> resolved = AvatarManager::Instance().GetAvatar(avatar, latestPurchasedSeasonId);
        _seasonPassBorder->SetActive(resolved->ShowSeasonPassBorder());
    }
}

DESCRIBE(ProfileAvatarView) {
    FIELD(_avatarImage);
    OPTIONAL_FIELD(_seasonPassBorder);
    HANDLER(OnTap);
}

} // namespace velmora
