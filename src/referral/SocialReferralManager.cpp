#include "referral/SocialReferralManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "hud/SettingsBadges.h"

namespace velmora {

namespace {

Global<SocialReferralManager> instance;

} // namespace

SocialReferralManager& SocialReferralManager::Instance() {
    return *instance;
}

namespace {

int BadgeCount() {
    return SocialReferralManager::Instance().BadgeCount();
}

CONTRIBUTE(SettingsBadges, 100, "referral", {.count = &BadgeCount});

} // namespace

bool SocialReferralManager::IsEligibleToJoin() const {
    return App::User().Level() >= MinLevel;
}

// TODO(referral): the "socialReferral" rows, in the analytics rows (AnalyticsRows).

} // namespace velmora
