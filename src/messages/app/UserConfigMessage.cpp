/*
 * Binds the members of the player's configuration and its nested messages to protobuf field
 * numbers. A class's table is built the first time its GetMetaType runs and is then shared, so the
 * order of the blocks here does not matter. PROTO also records the member's own name, so renaming
 * a member renames the field in the table. The number is what identifies a field on the wire: if
 * it changes, data written under the old number no longer reaches the member. UserConfigMessage is
 * the root and holds the others directly or, for the caps, through RewardedVideoMessage.
 */
#include "messages/app/UserConfigMessage.h"

#include "messages/app/SocialMediaLinkMessages.h"
#include "messages/base/Fields.h"
#include "messages/events/MailboxMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/store/OfferMessages.h"
#include "messages/sweepstakes/SweepstakesMessages.h"

namespace velmora {

RECORD_FIELDS(RewardedVideoMessage) {
    PROTO(1, enabled);
    PROTO(2, interstitialEnabled);
    PROTO(5, enabledRewardVideoPlacements);
    PROTO(6, enabledInterstitialPlacements);
    PROTO(7, rewardedVideoTrackingEnableFlags);
    PROTO(8, interstitialVideoTrackingEnableFlags);
    PROTO(10, mediationVerboseLogging);
    PROTO(11, automaticRewardAfterSeconds);
    PROTO(12, placementCaps);
    PROTO(13, arcticInterstitialOverride);
}

// One element of field 12 of RewardedVideoMessage. The members start at zero, so a cap that
// arrives without a count looks the same as one whose count is 0.
RECORD_FIELDS(PlacementCapMessage) {
    PROTO(1, placement);
    PROTO(2, countPerDay);
    PROTO(3, secondsBetween);
}

RECORD_FIELDS(ScreenshotMessage) {
    PROTO(1, enabled);
    PROTO(2, roomsToScreenshot);
}

RECORD_FIELDS(WorldWideAppInstallMessage) {
    PROTO(1, installURL);
    PROTO(2, legacyAppId);
    PROTO(3, worldwideAppId);
}

RECORD_FIELDS(WhitelistedExperimentMessage) {
    PROTO(1, id);
    PROTO(2, variant);
}

RECORD_FIELDS(ReplacementPuzzleTuningModeMessage) {
    PROTO(2, tuningPercent);
    PROTO(3, puzzleScheduleId);
    PROTO(4, targetPuzzleScheduleIds);
}

RECORD_FIELDS(DirectMessagingMessage) {
    PROTO(1, active);
    PROTO(2, videoUrl);
    PROTO(3, androidUrl);
    PROTO(4, iosUrl);
    PROTO(5, displayText);
    PROTO(6, pinCode);
    PROTO(7, endTime);
}

RECORD_FIELDS(CustomerSupportMessage) {
    PROTO(1, disableSupportDesk);
}

// The numbers have gaps, for example 2, 4 and 6 to 8. A field that arrives under such a number has
// no member here and stays in the message's extension, so check what already uses a number before
// declaring it.
RECORD_FIELDS(UserConfigMessage) {
    PROTO(1, requestedStoreReview);
    PROTO(3, availableExpansions);
    PROTO(5, internalAppReviewKey);
    PROTO(9, rewardedVideo);
    PROTO(10, screenshot);
    PROTO(12, mailboxMessages);
    PROTO(13, worldwideAppInstall);
    PROTO(14, softUpgradeVersion);
    PROTO(15, requiredUpgradeVersion);
    PROTO(17, socialDisabled);
    PROTO(18, specialPack);
    PROTO(19, piggyBank);
    PROTO(20, suggestedIapPrice);
    PROTO(21, userCreatedTime);
    PROTO(22, piggyBankID);
    PROTO(23, whitelistedExperiments);
    PROTO(24, replacementPuzzleTuningMode);
    PROTO(26, directMessaging);
    PROTO(27, welcomeVideo);
    PROTO(28, tempBanSecondsRemaining);
    PROTO(29, enableBoostTracking);
    PROTO(30, enableImageDownloadTracking);
    PROTO(32, skadConversionValue);
    PROTO(33, totalRevenue);
    PROTO(34, forceSocialTrackingEnabled);
    PROTO(35, disabledEnrollExperimentIds);
    PROTO(36, disabledExperimentIds);
    PROTO(37, gemSale);
    PROTO(38, requestedStoreReviewRound);
    PROTO(39, sweepstakes);
    PROTO(40, sweepstakesWinnerCustomAvatar);
    PROTO(41, noForcedAds);
    PROTO(43, masteryStats);
    PROTO(45, customerSupportTool);
    PROTO(46, enableFTUETracker);
    PROTO(48, socialMediaLinks);
    // Keys and values travel as two independent lists: the entry at index 2 here belongs to index
    // 2 of field 50. Nothing in the table ties their lengths together.
    PROTO(49, overrideKeys);
    PROTO(50, overrideValues);
    PROTO(51, iapDisabled);
    PROTO(52, sunsetNoticeEnabled);
    PROTO(53, chainRewardsEnabledMode);
    PROTO(54, puzzleSeedCohort);
}

} // namespace velmora
