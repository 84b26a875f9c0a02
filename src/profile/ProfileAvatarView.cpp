#include "profile/ProfileAvatarView.h"

#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "messages/profile/IProfileAvatarViewData.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

constexpr const char* kPicture = "avatars/avatar_";

} // namespace

std::string ProfileAvatarView::PicturePath(std::string_view avatar, int userID) {
    const uint64_t key = Unicode::IsBlank(avatar) ? static_cast<uint64_t>(userID) : StableHash(avatar);
    const int n = static_cast<int>(key % kPictureCount) + 1;
    return Concat(kPicture, n < 10 ? "0" : "", n);
}

void ProfileAvatarView::Configure(ProfileFocus focus) {
    const Ptr<ProfileMessage> profile = ProfileManager::Instance().Profile();
    Show(profile ? profile->avatar : "", LocalProfileViewData().UserId(), focus);
}

void ProfileAvatarView::Configure(const IProfileAvatarViewData& data, ProfileFocus focus) {
    Show(data.Avatar(), data.UserID(), focus);
}

void ProfileAvatarView::Show(std::string_view avatar, int userID, ProfileFocus focus) {
    _focus = focus;
    LoadSprite(_avatarImage, PicturePath(avatar, userID));
}

DESCRIBE(ProfileAvatarView) {
    FIELD(_avatarImage);
}

} // namespace velmora
