/*
 * Numbers the fields of the daily gem pack, gem sale and no-forced-ads offers, and sums a gem
 * pack's rewards. Only the player's own state for the gem pack and the ads offer is contributed to
 * the save here.
 */
#include "messages/store/OfferMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

#include <numeric>

namespace velmora {

// Rewards of 10, 20 and 30 give 60, and an empty list gives 0.
int DailyGemPackMessage::TotalGemReward() const {
    return std::accumulate(rewards.begin(), rewards.end(), 0);
}

RECORD_FIELDS(DailyGemPackMessage) {
    PROTO(1, id);
    PROTO(2, productId);
    PROTO(3, rewards);
}

RECORD_FIELDS(UserDailyGemPackMessage) {
    PROTO(1, id);
    PROTO(2, packId);
    PROTO(3, startTime);
    PROTO(4, collectionStartTime);
    PROTO(5, lastCollectionTime);
    PROTO(6, totalCollections);
    PROTO(7, startLevel);
    PROTO(8, lastNotifyTime);
}

RECORD_FIELDS(GemSaleMessage) {
    PROTO(1, saleProductIds);
    // The sale's limits come in two forms: local dates as text, and UTC times as numbers in fields
    // 7 and 8.
    PROTO(2, localExpirationDate);
    PROTO(3, dialogBodyLocKey);
    PROTO(4, dialogHeaderLocKey);
    PROTO(5, percentOff);
    PROTO(6, dialogHeaderTopLocKey);
    PROTO(7, expirationTimeUTC);
    PROTO(8, startTimeUTC);
    PROTO(9, localStartDate);
}

RECORD_FIELDS(NoForcedAdsMessage) {
    PROTO(1, productId);
}

RECORD_FIELDS(UserNoForcedAdsMessage) {
    PROTO(1, popupsShown);
    PROTO(2, interstitialsSincePopup);
    PROTO(3, lastPopupShownTime);
}

const ContributedField<Ptr<UserDailyGemPackMessage>> kSavedDailyGemPack(SaveContributions(), 157, "dailyGemPack");

const ContributedField<Ptr<UserNoForcedAdsMessage>> kSavedNoForcedAds(SaveContributions(), 188, "noForcedAds");

} // namespace velmora
