/*
 * Assigns protobuf numbers to the season pass settings, schedule and player progress, and
 * contributes the progress to the save. It also builds the file name of a season's themed atlas.
 */
#include "messages/seasonpass/SeasonPassMessages.h"

#include "engine/core/Format.h"
#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

// For the key "x" this gives "seasonpass_themed_x_atlas.png" with the extension and
// "seasonpass_themed_x_atlas" without it.
std::string SeasonPassEventInfoMessage::GetThemedAtlasFileName(const std::string& themedAssetKey, bool withExtension) {
    return Format(kAtlasNameFormat, themedAssetKey, withExtension ? kAtlasFileExtension : "");
}

RECORD_FIELDS(SeasonPassEventInfoMessage) {
    PROTO(1, id);
    // Numbers 2 and 3 are not used, and the numbers, not the order of these lines, decide how data
    // is matched.
    PROTO(4, rewardScheduleId);
    PROTO(5, premiumRewardScheduleId);
    PROTO(6, specialPremiumRewardPoints);
    PROTO(7, specialPremiumRewardQuantity);
    PROTO(8, specialPremiumRewardItemId);
    PROTO(9, specialPremiumRewardDiyItemId);
    PROTO(10, themeId);
    PROTO(11, seasonId);
    PROTO(12, deluxeRewardScheduleId);
}

RECORD_FIELDS(SeasonPassRewardScheduleItemMessage) {
    PROTO(1, id);
    PROTO(2, points);
    PROTO(3, rewardItemId);
    PROTO(4, rewardQuantity);
    PROTO(5, rewardDiyItemId);
}

// The event info and the three built flags are left out on purpose of serialization: after a load
// the reward lists can be filled while their flags are still false.
RECORD_FIELDS(SeasonPassEventMessage) {
    PROTO(1, id);
    PROTO(2, localStartDate);
    PROTO(3, localDays);
    PROTO(4, version);
    PROTO(5, premiumProductId);
    PROTO(6, rewards);
    PROTO(7, premiumRewards);
    PROTO(8, deluxeRewards);
    PROTO(9, deluxeProductId);
    PROTO(10, deluxeUpgradeProductId);
}

RECORD_FIELDS(UserSeasonPassEventMessage) {
    PROTO(1, id);
    PROTO(2, startTime);
    PROTO(3, endTime);
    PROTO(4, points);
    PROTO(5, premiumPurchased);
    PROTO(6, rewardsCollected);
    PROTO(7, premiumRewardsCollected);
    PROTO(8, eventEndDialogSeen);
    PROTO(9, lastUpcomingEventNotifyTime);
    PROTO(10, previousSeasonPassId);
    PROTO(11, lastSeenPoints);
    PROTO(12, teamGiftsClaimed);
    PROTO(13, lifetimePremiumPurchases);
    PROTO(14, lifetimePremiumPurchasesServer);
    PROTO(15, deluxePurchased);
    PROTO(16, deluxeRewardsCollected);
    PROTO(17, lifetimeDeluxePurchases);
}

// 171 is the number of the whole progress message within the save; the numbers above apply only
// inside it.
const ContributedField<Ptr<UserSeasonPassEventMessage>> kSavedSeasonPass(SaveContributions(), 171, "seasonPass");

} // namespace velmora
