#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/profile/IProfileAvatarViewData.h"

namespace velmora {

/// A code with which the player invites friends.
class ReferralCodeMessage : public ExtensibleProtobufMessage {
    RECORD(ReferralCodeMessage);

    std::string code;
    int64_t expiration = 0;
};

/// A player who redeemed one of this player's codes.
class ReferredUserMessage : public ExtensibleProtobufMessage, public IProfileAvatarViewData {
    RECORD(ReferredUserMessage);

    int UserID() const override { return id; }
    const std::string& Avatar() const override { return avatar; }
    int LatestPurchasedSeasonId() const override { return latestPurchasedSeasonId; }
    const std::vector<uint64_t>& DisplayedMasteryBadges() const override { return displayedMasteryBadges; }

    int id = 0;
    int level = 0;
    std::string name;
    std::string avatar;
    std::string teamToken;
    std::vector<uint64_t> displayedMasteryBadges;
    int latestPurchasedSeasonId = 0;
};

/// The referral codes and referred players that this device knows.
class SocialReferralMessage : public ExtensibleProtobufMessage {
    RECORD(SocialReferralMessage);

    std::vector<Ptr<ReferralCodeMessage>> referralCodes;
    std::vector<Ptr<ReferredUserMessage>> referredUsers;
    OrderedSet<std::string> presentedCodes;
    /// Codes that failed and must not be offered again.
    OrderedSet<std::string> blacklistedCodes;
};

/// The referral rewards that the player has claimed.
class ClaimedReferralRewardsMessage : public ExtensibleProtobufMessage {
    RECORD(ClaimedReferralRewardsMessage);

    bool claimedWelcomeReward = false;
    bool claimedBonusReward = false;
    /// By referred user id, then by tier.
    OrderedMap<int, OrderedMap<int, bool>> claimedRewardsMap;
};

/// What the player earns when a referred friend reaches a level.
class SocialReferralRewardMessage : public ProtobufMessage {
    RECORD(SocialReferralRewardMessage);

    int level = 0;
    std::vector<Ptr<RewardItemMessage>> rewards;
};

/// The referral rewards already claimed.
extern const ContributedField<Ptr<ClaimedReferralRewardsMessage>> kSavedClaimedReferralRewards;

/// The players whom this one referred.
extern const ContributedField<std::vector<int>> kSavedFriends;

/// The player who referred this one; 0 for none.
extern const ContributedField<int> kSavedReferredByUserId;

} // namespace velmora
