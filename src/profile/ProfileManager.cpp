#include "profile/ProfileManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "messages/profile/ProfileMessages.h"

namespace velmora {

namespace {

Global<ProfileManager> instance;

} // namespace

ProfileManager& ProfileManager::Instance() {
    return *instance;
}

Ptr<ProfileMessage> ProfileManager::Profile() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (user && !user->profile) {
        user->profile = New<ProfileMessage>();
    }
    return user ? user->profile : nullptr;
}

void ProfileManager::CalculateYearsPlayed() {}

// TODO(profile): AvatarManager::ResetCache with the content's caches (ContextSteps).

} // namespace velmora
