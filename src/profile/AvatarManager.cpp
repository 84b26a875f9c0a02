#include "profile/AvatarManager.h"

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "messages/profile/ProfileMessages.h"

namespace velmora {

namespace {

Global<AvatarManager> instance;

} // namespace

AvatarManager& AvatarManager::Instance() {
    return *instance;
}

std::string AvatarManager::GetRandomUnlockedAvatar() const {
    const std::vector<std::string>& unlocked = StarterAvatars();
    return unlocked[Random::Shared().Next(static_cast<int>(unlocked.size()))];
}

} // namespace velmora
