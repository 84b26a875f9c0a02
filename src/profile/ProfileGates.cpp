/*
 * Answers whether the player has social data, with the config's social switch overruling both the
 * contributed features and a chosen name.
 */
#include "profile/ProfileGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "core/collections/Contributions.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"

namespace velmora::ProfileGates {

bool HasSocialData() {
    if (!App::Config().IsSocialEnabled()) {
        return false;
    }
    // Asked before the profile, so one open feature settles it without Profile(), which may create
    // one.
    for (const auto& feature : Contributions<SocialFeatureGates>::All()) {
        if (feature.entry.open()) {
            return true;
        }
    }
    const Ptr<ProfileMessage> profile = ProfileManager::Instance().Profile();
    return profile && profile->isNameSet;
}

} // namespace velmora::ProfileGates
