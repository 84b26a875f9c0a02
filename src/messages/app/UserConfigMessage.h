#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

class GemSaleMessage;
class MailboxMessage;
class MasteryStatsMessage;
class NoForcedAdsMessage;
class PlacementCapMessage;
class SocialMediaLinkMessage;
class SweepstakesMessage;
class WelcomeVideoMessage;

/// Which ads this player sees, and which of their analytics are sent.
class RewardedVideoMessage : public ExtensibleProtobufMessage {
    RECORD(RewardedVideoMessage);

    bool enabled = false;
    bool interstitialEnabled = false;
    std::vector<std::string> enabledRewardVideoPlacements;
    std::vector<std::string> enabledInterstitialPlacements;
    int rewardedVideoTrackingEnableFlags = 0;
    int interstitialVideoTrackingEnableFlags = 0;
    bool mediationVerboseLogging = false;
    int automaticRewardAfterSeconds = 0;
    std::vector<Ptr<PlacementCapMessage>> placementCaps;
    bool arcticInterstitialOverride = false;
};

/// How often one ad placement may show.
class PlacementCapMessage : public ExtensibleProtobufMessage {
    RECORD(PlacementCapMessage);

    std::string placement;
    int countPerDay = 0;
    int secondsBetween = 0;
};

/// Whether, and of which rooms, screenshots are uploaded.
class ScreenshotMessage : public ExtensibleProtobufMessage {
    RECORD(ScreenshotMessage);

    bool enabled = false;
    std::vector<int64_t> roomsToScreenshot;
};

/// Carried for the server; the game does not read it.
class WorldWideAppInstallMessage : public ExtensibleProtobufMessage {
    RECORD(WorldWideAppInstallMessage);

    std::string installURL;
    std::string legacyAppId;
    std::string worldwideAppId;
};

/// Carried for the server; the game does not read it.
class WhitelistedExperimentMessage : public ExtensibleProtobufMessage {
    RECORD(WhitelistedExperimentMessage);

    int id = 0;
    int variant = 0;
};

/// Replaces a share of some schedules' levels with levels under test.
class ReplacementPuzzleTuningModeMessage : public ExtensibleProtobufMessage {
    RECORD(ReplacementPuzzleTuningModeMessage);

    int tuningPercent = 0;
    int puzzleScheduleId = 0;
    std::vector<int> targetPuzzleScheduleIds;
};

/// Carried for the server; the game does not read it.
class DirectMessagingMessage : public ExtensibleProtobufMessage {
    RECORD(DirectMessagingMessage);

    bool active = false;
    std::string videoUrl;
    std::string androidUrl;
    std::string iosUrl;
    std::string displayText;
    std::string pinCode;
    int64_t endTime = 0;
};

/// The server's switch for the support desk.
class CustomerSupportMessage : public ExtensibleProtobufMessage {
    RECORD(CustomerSupportMessage);

    bool disableSupportDesk = false;
};

/// The server's configuration for this player, replaced by every login and sync reply.
class UserConfigMessage : public ExtensibleProtobufMessage {
    RECORD(UserConfigMessage);

    bool requestedStoreReview = false;
    /// How many rooms the newest content has.
    int availableExpansions = 0;
    std::string internalAppReviewKey;
    Ptr<RewardedVideoMessage> rewardedVideo;
    Ptr<ScreenshotMessage> screenshot;
    std::vector<Ptr<MailboxMessage>> mailboxMessages;
    Ptr<WorldWideAppInstallMessage> worldwideAppInstall;
    std::string softUpgradeVersion;
    std::string requiredUpgradeVersion;
    bool socialDisabled = false;
    int specialPack = 0;
    bool piggyBank = false;
    int suggestedIapPrice = 0;
    int userCreatedTime = 0;
    int piggyBankID = 0;
    std::vector<Ptr<WhitelistedExperimentMessage>> whitelistedExperiments;
    Ptr<ReplacementPuzzleTuningModeMessage> replacementPuzzleTuningMode;
    Ptr<DirectMessagingMessage> directMessaging;
    Ptr<WelcomeVideoMessage> welcomeVideo;
    int tempBanSecondsRemaining = 0;
    bool enableBoostTracking = false;
    bool enableImageDownloadTracking = false;
    int skadConversionValue = 0;
    int totalRevenue = 0;
    bool forceSocialTrackingEnabled = false;
    std::vector<int> disabledEnrollExperimentIds;
    std::vector<int> disabledExperimentIds;
    Ptr<GemSaleMessage> gemSale;
    int requestedStoreReviewRound = 0;
    Ptr<SweepstakesMessage> sweepstakes;
    std::string sweepstakesWinnerCustomAvatar;
    Ptr<NoForcedAdsMessage> noForcedAds;
    Ptr<MasteryStatsMessage> masteryStats;
    Ptr<CustomerSupportMessage> customerSupportTool;
    bool enableFTUETracker = false;
    std::vector<Ptr<SocialMediaLinkMessage>> socialMediaLinks;
    std::vector<std::string> overrideKeys;
    /// Paired with `overrideKeys` by position.
    std::vector<std::string> overrideValues;
    bool iapDisabled = false;
    bool sunsetNoticeEnabled = false;
    int chainRewardsEnabledMode = 0;
    std::string puzzleSeedCohort;
};

} // namespace velmora
