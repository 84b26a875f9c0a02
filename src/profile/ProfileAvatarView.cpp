#include "profile/ProfileAvatarView.h"

#include "engine/canvas/Image.h"
#include "messages/profile/IProfileAvatarViewData.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

constexpr int kStockAvatars = 8;

} // namespace

std::string ProfileAvatarView::AvatarImagePath(std::string_view avatarId, int userId) {
    // A sum of the letters rather than a library hash, so that a player keeps a portrait on every machine.
    uint32_t key = static_cast<uint32_t>(userId);
    if (!avatarId.empty()) {
        key = 0;
        for (const char letter : avatarId) {
            key = key * 31 + static_cast<unsigned char>(letter);
        }
    }
    return Concat("profile/avatar_", key % kStockAvatars + 1);
}

void ProfileAvatarView::Configure(ProfileFocus focus) {
    const Ptr<ProfileMessage> profile = ProfileManager::Instance().Profile();
    Show(AvatarImagePath(profile ? profile->avatar : "", LocalProfileViewData().UserId()), focus);
}

void ProfileAvatarView::Configure(const IProfileAvatarViewData& data, ProfileFocus focus) {
    Show(AvatarImagePath(data.Avatar(), data.UserID()), focus);
}

void ProfileAvatarView::Show(const std::string& path, ProfileFocus focus) {
    _focus = focus;
    LoadSprite(_avatarImage, path);
}

DESCRIBE(ProfileAvatarView) {
    FIELD(_avatarImage);
    OPTIONAL_FIELD(TapEnabled);
}

} // namespace velmora
