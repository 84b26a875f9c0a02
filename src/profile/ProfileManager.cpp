#include "profile/ProfileManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/UpdateProfileView.h"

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

bool ProfileManager::IsNameSet() {
    const Ptr<ProfileMessage> profile = Profile();
    return profile && profile->isNameSet;
}

bool ProfileManager::IsNameReady() {
    return IsNameSet() || !UpdateProfileView::IsAvailable();
}

void ProfileManager::CalculateYearsPlayed() {}

// TODO(profile): AvatarManager::ResetCache with the content's caches (ContextSteps).

} // namespace velmora
