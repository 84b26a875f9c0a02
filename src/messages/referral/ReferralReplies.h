#pragma once

#include "messages/backend/KorrinApiResponseJson.h"
#include "messages/profile/IProfileAvatarViewData.h"
#include "messages/referral/ReferralMessages.h"

namespace velmora {

/// A player on either side of a referral, as the backend describes them.
class SocialReferralProfileJson : public Record, public IProfileAvatarViewData {
    RECORD(SocialReferralProfileJson);

    int UserID() const override { return id; }
    const std::string& Avatar() const override { return avatar; }
    int LatestPurchasedSeasonId() const override { return latestPurchasedSeasonId; }
    const std::vector<uint64_t>& DisplayedMasteryBadges() const override { return displayedMasteryBadges; }

    /// The stored record of a referred player.
    Ptr<ReferredUserMessage> GetMessage() const;

    int id = 0;
    std::string name;
    std::string avatar;
    int level = 0;
    std::string teamToken;
    int latestPurchasedSeasonId = 0;
    std::vector<uint64_t> displayedMasteryBadges;
};

/// The player's own code, and when it stops working (Unix seconds).
class SocialReferralCodeJson : public KorrinApiResponseJson {
    RECORD(SocialReferralCodeJson);

    std::string code;
    int64_t expiration = 0;
};

class SocialReferralRedeemCodeJson : public KorrinApiResponseJson {
    RECORD(SocialReferralRedeemCodeJson);

    Ptr<SocialReferralProfileJson> referrerProfile;
};

class SocialReferralReferralsJson : public KorrinApiResponseJson {
    RECORD(SocialReferralReferralsJson);

    std::vector<Ptr<SocialReferralProfileJson>> referredProfiles;
};

} // namespace velmora
