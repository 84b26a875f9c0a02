/*
 * Maps the backend's JSON referral replies to members and converts a profile from them into the
 * storable record. The three replies include the fields of their common base, whereas a profile is
 * a nested object without them.
 */
#include "messages/referral/ReferralReplies.h"

#include "messages/base/Fields.h"

namespace velmora {

// Copies member by member, so a member added to both types stays at its default in the result
// until it is also copied here.
Ptr<ReferredUserMessage> SocialReferralProfileJson::GetMessage() const {
    auto user = New<ReferredUserMessage>();
    user->id = id;
    user->name = name;
    user->avatar = avatar;
    user->level = level;
    user->teamToken = teamToken;
    user->latestPurchasedSeasonId = latestPurchasedSeasonId;
    user->displayedMasteryBadges = displayedMasteryBadges;
    return user;
}

RECORD_FIELDS(SocialReferralProfileJson) {
    JSON_FIELD(id);
    JSON_FIELD(name);
    JSON_FIELD(avatar);
    JSON_FIELD(level);
    JSON_FIELD(teamToken);
    JSON_FIELD(latestPurchasedSeasonId);
    JSON_FIELD(displayedMasteryBadges);
}

RECORD_FIELDS(SocialReferralCodeJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(code);
    JSON_FIELD(expiration);
}

RECORD_FIELDS(SocialReferralRedeemCodeJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(referrerProfile);
}

RECORD_FIELDS(SocialReferralReferralsJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(referredProfiles);
}

} // namespace velmora
