#include "profile/ProfileAvatarView.h"

#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "messages/profile/IProfileAvatarViewData.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/AvatarManager.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"

namespace velmora {

void ProfileAvatarView::Configure(AvatarFocus /*focus*/) {
    const Ptr<ProfileMessage> profile = ProfileManager::Instance().Profile();
    Show(profile ? profile->avatar : std::string(), LocalProfileViewData().LatestPurchasedSeasonId());
}

void ProfileAvatarView::Configure(const IProfileAvatarViewData& data, AvatarFocus /*focus*/) {
    Show(data.Avatar(), data.LatestPurchasedSeasonId());
}

void ProfileAvatarView::Show(const std::string& avatarId, int latestPurchasedSeasonId) {
    const Ptr<Avatar> avatar = AvatarManager::Instance().GetAvatar(avatarId, latestPurchasedSeasonId);
    avatar->LoadAvatarIntoImage(_image);
    SetActiveIfNotNull(_seasonPassBorder, avatar->ShowSeasonPassBorder());
}

DESCRIBE(ProfileAvatarView) {
    FIELD(_image);
    OPTIONAL_FIELD(_seasonPassBorder);
}

} // namespace velmora
