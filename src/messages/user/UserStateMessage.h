#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/user/ExperimentMessage.h"
#include "messages/user/SavedFields.h"
#include "messages/user/SessionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/WatchHistoryMessasge.h"

namespace velmora {

class GooglePurchaseMessage;
class ProfileMessage;
class StoreKitTransactionMessage;
class UserNonConsumableMessage;
class UserRewardEventMessage;
class UserSocialMediaLinkMessage;
class WebstorePurchaseMessage;

/// Gems earned through one kind of action since the last report.
class GemActionMessage : public ExtensibleProtobufMessage {
    RECORD(GemActionMessage);

    int gems = 0;
    int firstLevel = 0;
    int lastLevel = 0;
};

/// The player's progress: saved on the device and synced with the backend. Times are Unix seconds. A feature keeps
/// its own part of it as a `ContributedField` of `SaveContributions()`, declared in its own folder, so that this header
/// names no feature and a change to a feature's saved fields rebuilds only that feature.
class UserStateMessage : public ExtensibleProtobufMessage {
    RECORD(UserStateMessage);

    ContributedFields* Contributed() override { return &contributed; }

    bool HasFlag(UserFlags flag) const { return (flags & int(flag)) != 0; }
    void SetFlag(UserFlags flag, bool set);

    /// The next level to play.
    int level = 0;
    Ptr<SessionMessage> session;
    std::string initialClientVersion;
    std::string clientVersion;
    int totalGamesPlayed = 0;
    int totalGamesWon = 0;
    /// UserFlags.
    int flags = 0;
    int freeGems = 0;
    int energy = 0;
    /// The time from which the refill is counted.
    int energyCheckpoint = 0;
    /// Raised by every local save and by purchases.
    int revision = 0;
    std::string deviceToken;
    int creditedGems = 0;
    OrderedMap<int, Ptr<ExperimentMessage>> experiments;
    int paidGems = 0;
    /// The attempts that each level took, from level 1.
    std::vector<int> attempts;
    /// How many upgrade steps were applied.
    int migration = 0;
    std::string messagingToken;
    int puzzleScheduleId = 0;
    int puzzleSetId = 0;
    int indexInPuzzleSet = 0;
    OrderedMap<int, int> puzzleSetsPlayed;
    int lastPuzzleScheduleId = 0;
    int lastTuningPuzzleId = 0;
    int lastTuningPuzzleScheduleId = 0;
    int lastTuningPuzzleSetId = 0;
    int activeBundlePackID = 0;
    int bundlePackStartTime = 0;
    int infiniteEnergyEndTime = 0;
    /// The inventory: counts by item id.
    OrderedMap<int, int> puzzleItems;
    int coins = 0;
    OrderedMap<int64_t, Ptr<UserCellMessage>> _deprecated_cells;
    OrderedMap<int64_t, Ptr<UserExpansionMessage>> expansions;
    bool tutorialCompleted = false;
    int totalOptionsChanged = 0;
    int64_t currentExpansionID = 0;
    int purchaseCount = 0;
    int64_t totalSeconds = 0;
    int lastPuzzleLevel = 0;
    int lastPuzzleID = 0;
    int customerSupportVersion = 0;
    /// Completed tutorials, by id.
    OrderedMap<int, bool> tutorials;
    int internalAppReviewRating = 0;
    int internalAppReviewLastPromptLevel = 0;
    OrderedMap<std::string, Ptr<GemActionMessage>> gemActions;
    std::vector<int> tuningLevelIDs;
    int dailyBonusDay = 0;
    int dailyBonusCollectionTime = 0;
    /// Empty for the device's language.
    std::string languageCode;
    bool userBanned = false;
    std::vector<int64_t> availableExpansions;
    Ptr<ProfileMessage> profile;
    std::vector<int> viewedMessageIds;
    int worldwideAppInstallState = 0;
    int lastSpecialPackPurchaseTime = 0;
    int lastBundlePackPopupTime = 0;
    std::vector<Ptr<UserRewardEventMessage>> recentRewards;
    int lastPuzzleVariant = 0;
    int lastPurchaseTime = 0;
    int maxEnergy = 0;
    int cappedCostExpansionCount = 0;
    int levelsSinceInterstitial = 0;
    std::vector<Ptr<StoreKitTransactionMessage>> pendingIOSTransactions;
    std::vector<Ptr<GooglePurchaseMessage>> pendingGooglePurchases;
    int createdTime = 0;
    int lastSkAdUpdateTime = 0;
    int skadNetworkValue = 0;
    int welcomeVideoState = 0;
    /// When the unlimited use of an item ends, by item id.
    OrderedMap<int, int64_t> infinitePuzzleItems;
    int temporaryMaxEnergy = 0;
    int temporaryMaxEnergyEndTime = 0;
    /// UserUAFlags.
    int UAFlags = 0;
    std::vector<int> purchasedCustomAvatarCollections;
    OrderedMap<int, std::vector<int>> rewardedVideoUnlockedCellOptions;
    int completedStoreReviewRound = 0;
    OrderedMap<std::string, Ptr<UserNonConsumableMessage>> nonConsumables;
    int levelFirstAttemptWins = 0;
    int teamContestLevelFirstAttemptWins = 0;
    int teamContestLevelFirstAttemptWinsServer = 0;
    std::string lastNarrativeIdentifier;
    /// By placement.
    OrderedMap<std::string, std::vector<Ptr<WatchHistoryMessasge>>> videoAdWatchHistory;
    int puzzleLevelOffset = 0;
    OrderedMap<int, Ptr<UserSocialMediaLinkMessage>> socialMediaLinkClicks;
    OrderedMap<int, int> gamesWonPerRuleset;
    bool seenSunsetDialog = false;
    OrderedMap<std::string, int> purchasedProductIds;
    OrderedMap<std::string, int> purchasedBaseProductIds;
    /// Which room order applies.
    int expansionScheduleVersion = 1;
    std::vector<Ptr<WebstorePurchaseMessage>> pendingWebPurchases;
    /// The latest orders of either store that have been credited, oldest first, so that none is credited twice.
    std::vector<std::string> creditedOrderIds;
    /// The web store's free gifts whose claim was sent to the backend and not yet granted, so that a claim that the
    /// backend took before the game died is still granted.
    std::vector<Ptr<WebstorePurchaseMessage>> claimedFreeGifts;
    ContributedFields contributed{SaveContributions()};
};

} // namespace velmora
