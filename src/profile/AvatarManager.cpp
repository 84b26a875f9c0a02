#include "profile/AvatarManager.h"

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "messages/profile/ProfileMessages.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

Global<AvatarManager> instance;

} // namespace

void Avatar::LoadAvatarIntoImage(const Ref<Image>& image) const {
    LoadSprite(image, Concat(AvatarManager::kArtFolder, _key));
}

AvatarManager& AvatarManager::Instance() {
    return *instance;
}

Ptr<Avatar> AvatarManager::GetAvatar(const std::string& avatarId, int latestPurchasedSeasonId) const {
    const std::vector<std::string>& known = StarterAvatars();
    const bool found = std::ranges::find(known, avatarId) != known.end();
    return New<Avatar>(found ? avatarId : known.front(), latestPurchasedSeasonId > 0);
}

std::string AvatarManager::GetRandomUnlockedAvatar() const {
    const std::vector<std::string>& unlocked = StarterAvatars();
    return unlocked[Random::Shared().Next(static_cast<int>(unlocked.size()))];
}

} // namespace velmora
