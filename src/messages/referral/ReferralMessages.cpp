/*
 * Ties the members of the referral records to protobuf field numbers and contributes three
 * referral values to the player's save. Data is matched by number, so a number must stay with its
 * member and type once anything has been written.
 */
#include "messages/referral/ReferralMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(ReferralCodeMessage) {
    PROTO(1, code);
    PROTO(2, expiration);
}

RECORD_FIELDS(ReferredUserMessage) {
    PROTO(1, id);
    PROTO(2, level);
    PROTO(3, name);
    PROTO(4, avatar);
    PROTO(5, teamToken);
    // Number 6 is skipped; closing the gap by renumbering would make existing data load into the
    // wrong members.
    PROTO(7, displayedMasteryBadges);
    PROTO(8, latestPurchasedSeasonId);
}

RECORD_FIELDS(SocialReferralMessage) {
    PROTO(1, referralCodes);
    PROTO(2, referredUsers);
    PROTO(3, presentedCodes);
    PROTO(4, blacklistedCodes);
}

RECORD_FIELDS(ClaimedReferralRewardsMessage) {
    PROTO(1, claimedWelcomeReward);
    PROTO(2, claimedBonusReward);
    PROTO(3, claimedRewardsMap);
}

RECORD_FIELDS(SocialReferralRewardMessage) {
    PROTO(1, level);
    PROTO(2, rewards);
}

// 163 to 165 number fields of the save, independently of the numbers inside the messages above.
const ContributedField<Ptr<ClaimedReferralRewardsMessage>> kSavedClaimedReferralRewards(SaveContributions(), 163,
                                                                                        "claimedReferralRewards");

const ContributedField<std::vector<int>> kSavedFriends(SaveContributions(), 164, "friends");

const ContributedField<int> kSavedReferredByUserId(SaveContributions(), 165, "referredByUserId");

} // namespace velmora
