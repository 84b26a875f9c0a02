#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

class GooglePurchaseMessage;
class ProfileMessage;
class StoreKitTransactionMessage;
class UserNonConsumableMessage;
class UserRewardEventMessage;
class UserSocialMediaLinkMessage;
class WebstorePurchaseMessage;

/// The bits of UserStateMessage::flags. A setting's bit is set when the setting is off.
NAMED_ENUM(UserFlags, None = 0, Payer = 1 << 3, SoundDisabled = 1 << 4, MusicDisabled = 1 << 5, HintsDisabled = 1 << 6,
           Debug = 1 << 7, GemConverted = 1 << 8, GemConversionNotice = 1 << 9,
           ExpansionCostSchedule10Migrated = 1 << 15, ChatBadWordFilterDisabled = 1 << 16, HapticsDisabled = 1 << 17,
           IsNewPuzzleEngineAndEconomy = 1 << 18, PortraitModeEnabled = 1 << 19,
           NewPuzzleEngineAndEconomyBoostsMigrated = 1 << 20);

/// The bits of UserStateMessage::UAFlags: the attribution milestones that were already reported.
NAMED_ENUM(UserUAFlags, None = 0, LiftoffEvent1 = 1 << 1, LiftoffEvent2 = 1 << 2, LiftoffEvent3 = 1 << 3,
           LevelEvent15 = 1 << 4, LevelEvent45 = 1 << 5, LevelEvent75 = 1 << 6, LevelEvent115 = 1 << 7,
           PayerEvent1 = 1 << 8, PayerEvent5 = 1 << 9, PayerEvent10 = 1 << 10, PayerEvent20 = 1 << 11,
           LevelEvent35 = 1 << 12);

/// The current play session and its counters.
class SessionMessage : public ExtensibleProtobufMessage {
    RECORD(SessionMessage);

    /// Seconds from the start to the last action, less the pauses.
    int64_t SessionTime() const;

    int id = 0;
    int day = 0;
    int sessionOfDay = 0;
    int initialLevel = 0;
    int64_t startTimestamp = 0;
    int64_t lastActionTimestamp = 0;
    int64_t pauseTimestamp = 0;
    /// Time spent paused.
    int64_t gapSeconds = 0;
    int finalLevel = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int treasureChestUnlocked = 0;
    int optionsChanged = 0;
    int cellsBought = 0;
    /// Rooms started.
    int64_t expanded = 0;
    int paidGemsEarned = 0;
    int paidGemsUsed = 0;
    int voteCount = 0;
    int freeGemsEarned = 0;
    int freeGemsUsed = 0;
    int normalCellsBought = 0;
};

/// The player's enrolment in one experiment.
class ExperimentMessage : public ExtensibleProtobufMessage {
    RECORD(ExperimentMessage);

    int id = 0;
    int variant = 0;
    int sessionID = 0;
    std::string clientVersion;
    std::string v6;
    std::string v7;
    std::string _deprecated_v8;
    std::string v9;
    std::string v10;
    int round = 0;
    bool noTracking = false;
    bool interactedWithFeature = false;
    int initialLevel = 0;
    int initialExpansionCount = 0;
};

/// The player's progress in one room.
class UserExpansionMessage : public ExtensibleProtobufMessage {
    RECORD(UserExpansionMessage);

    int64_t id = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    /// The chosen option by cell index; 0 while the cell is not done.
    std::vector<int> options;
    bool completedAllCells = false;
    int resetCount = 0;
    /// The narrative choices made, by cell id.
    OrderedMap<int64_t, std::vector<int>> dialogChoices;
    /// The room is done and its closing story has not reached the room-complete dialog: it plays again at the next
    /// visit, so that a game killed during it still ends the room.
    bool completionStoryOwed = false;
    /// The room's completion bonus, paid once.
    bool completionBonusPaid = false;
};

/// A cell's option as old versions saved it.
class UserCellMessage : public ExtensibleProtobufMessage {
    RECORD(UserCellMessage);

    int option = 0;
};

/// Gems earned through one kind of action since the last report.
class GemActionMessage : public ExtensibleProtobufMessage {
    RECORD(GemActionMessage);

    int gems = 0;
    int firstLevel = 0;
    int lastLevel = 0;
};

/// One view of a video ad.
class WatchHistoryMessasge : public ExtensibleProtobufMessage {
    RECORD(WatchHistoryMessasge);

    int64_t startTime = 0;
    int64_t watchDuration = 0;
    std::string networkName;
    std::string endState;
    std::string errorInfo;
};

/// The player's progress: saved on the device and synced with the backend. Times are Unix seconds. A feature keeps
/// its own part of it as a `ContributedField` of `Contributions()`, declared in its own folder, so that this header
/// names no feature and a change to a feature's saved fields rebuilds only that feature.
class UserStateMessage : public ExtensibleProtobufMessage {
    RECORD(UserStateMessage);

    /// The fields that features add to the save, each under a field number of its own.
    static FieldContributions& Contributions();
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
    ContributedFields contributed{Contributions()};
};

} // namespace velmora
