#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Rewards the player for friends who join.
// TODO(referral): everything but the level at which it opens.
// TODO(referral): the HUD's social-referral tutorial takes the settings view while it runs (SettingsViewController).
// TODO(referral): the last referral code sent, which the app's player hooks pass on (ServiceHooks'
// lastSentReferralCode).
class SocialReferralManager {
public:
    static SocialReferralManager& Instance();

    static constexpr int MinLevel = 36;

    bool IsEligibleToJoin() const;
    /// What the settings button's badge counts.
    int BadgeCount() const { return 0; }
};

} // namespace velmora
