#include "referral/SocialReferralManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"

namespace velmora {

namespace {

Global<SocialReferralManager> instance;

} // namespace

SocialReferralManager& SocialReferralManager::Instance() {
    return *instance;
}

bool SocialReferralManager::IsEligibleToJoin() const {
    return App::User().Level() >= MinLevel;
}

// TODO(referral): the "socialReferral" rows, in the analytics rows (AnalyticsRows).

} // namespace velmora
