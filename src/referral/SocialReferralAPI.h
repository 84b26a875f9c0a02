#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>

namespace velmora {

class KorrinApiResponseJson;
class SocialReferralCodeJson;
class SocialReferralRedeemCodeJson;
class SocialReferralReferralsJson;

/// The backend's refer-a-friend: the player's own code, redeeming someone else's, the players who redeemed the
/// player's, and removing one of them. Without a session nothing is sent and the handler hears null at once.
class SocialReferralAPI {
public:
    static constexpr int64_t kReferralsUpdateTimeout = 60;
    static constexpr int64_t kReferralsPassiveUpdateTimeout = 600;

    static SocialReferralAPI& Instance();

    void GetCode(Action<Ptr<SocialReferralCodeJson>> handler);
    void RedeemCode(const std::string& code, Action<Ptr<SocialReferralRedeemCodeJson>> handler);
    /// Unless `force`, a fetch within 600 s (`passive`) or 60 s of the last one sent hears null and sends nothing.
    void GetReferrals(bool passive, bool force, Action<Ptr<SocialReferralReferralsJson>> handler);
    void RemoveReferral(int referredUserId, Action<Ptr<KorrinApiResponseJson>> handler);

private:
    int64_t _lastReferralsUpdateTime = 0;
};

} // namespace velmora
