/*
 * Opens referring friends when social features are enabled, the player is eligible to join and the
 * layout has the feature.
 */
#include "referral/ReferralGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"
#include "referral/SocialReferralManager.h"

namespace velmora::ReferralGates {

bool IsSocialReferral() {
    return App::Config().IsSocialEnabled() && SocialReferralManager::Instance().IsEligibleToJoin() &&
           Gates::LayoutHasFeatureOf(PortraitMode::V2_8);
}

} // namespace velmora::ReferralGates
