/*
 * Implements the player's save and its nested messages: small helpers for session time and flag
 * bits, and the tables that tie each member to a protobuf field number. The save's own table takes
 * in the fields that features contribute through one shared registry, then lists the built-in
 * ones. Contributed and built-in fields share one number space, so a new number must be free in
 * both. The member's type and its number together define the stored form, and changing either
 * affects saves that already exist.
 */
#include "messages/user/UserStateMessage.h"

#include "messages/app/SocialMediaLinkMessages.h"
#include "messages/base/Fields.h"
#include "messages/events/RewardMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/store/PurchaseMessages.h"

namespace velmora {

// A start at 1000, a last action at 1600 and a gap of 100 give 500 seconds. The result is held at
// zero when the last action is not yet set or the clock went backwards. pauseTimestamp is not
// read, so a pause counts only once it has been added to gapSeconds.
int64_t SessionMessage::SessionTime() const {
    return std::max<int64_t>(0, lastActionTimestamp - startTimestamp - gapSeconds);
}

// Changes only the bits of the given flag: with flags at 8 (Payer), setting SoundDisabled (16)
// gives 24, and clearing it gives 8 again. For the settings named Disabled, passing true turns the
// setting off.
void UserStateMessage::SetFlag(UserFlags flag, bool set) {
    flags = set ? flags | int(flag) : flags & ~int(flag);
}

// The numbers, not the order of the lines, identify fields in protobuf data. They need not be
// consecutive, but one must not be reused for a different meaning while older data may carry it.
RECORD_FIELDS(SessionMessage) {
    PROTO(1, id);
    PROTO(2, day);
    PROTO(3, sessionOfDay);
    PROTO(4, initialLevel);
    PROTO(5, startTimestamp);
    PROTO(6, lastActionTimestamp);
    PROTO(7, pauseTimestamp);
    PROTO(8, gapSeconds);
    PROTO(21, finalLevel);
    PROTO(22, gamesPlayed);
    PROTO(23, gamesWon);
    PROTO(25, treasureChestUnlocked);
    PROTO(28, optionsChanged);
    PROTO(29, cellsBought);
    PROTO(30, expanded);
    PROTO(31, paidGemsEarned);
    PROTO(32, paidGemsUsed);
    PROTO(33, voteCount);
    PROTO(43, freeGemsEarned);
    PROTO(44, freeGemsUsed);
    PROTO(45, normalCellsBought);
}

RECORD_FIELDS(ExperimentMessage) {
    PROTO(1, id);
    PROTO(2, variant);
    PROTO(3, sessionID);
    PROTO(4, clientVersion);
    PROTO(5, v6);
    PROTO(6, v7);
    PROTO(7, _deprecated_v8);
    PROTO(8, v9);
    PROTO(9, v10);
    PROTO(10, round);
    PROTO(11, noTracking);
    PROTO(12, interactedWithFeature);
    PROTO(13, initialLevel);
    PROTO(14, initialExpansionCount);
}

RECORD_FIELDS(UserExpansionMessage) {
    PROTO(1, id);
    PROTO(3, gamesPlayed);
    PROTO(4, gamesWon);
    // Packed writes the numbers as one block instead of repeating the field's tag before each.
    // Positions matter, since the index is the cell, so zeros for unfinished cells have to stay in
    // the list.
    PROTO(9, options).Packed();
    PROTO(10, completedAllCells);
    PROTO(13, resetCount);
    PROTO(14, dialogChoices);
    PROTO(101, completionStoryOwed);
    PROTO(102, completionBonusPaid);
}

// Still needed to read the save's _deprecated_cells map, whose values are of this type.
RECORD_FIELDS(UserCellMessage) {
    PROTO(4, option);
}

RECORD_FIELDS(GemActionMessage) {
    PROTO(1, gems);
    PROTO(2, firstLevel);
    PROTO(3, lastLevel);
}

RECORD_FIELDS(WatchHistoryMessasge) {
    PROTO(1, startTime);
    PROTO(2, watchDuration);
    PROTO(3, networkName);
    PROTO(4, endState);
    PROTO(5, errorInfo);
}

// Created on first call, so a ContributedField at namespace scope in another source file can
// register whatever the order of static initialisation. The object is never deleted, which keeps
// the reference valid during shutdown as well.
FieldContributions& SaveContributions() {
    static FieldContributions* const contributions = new FieldContributions("UserStateMessage");
    return *contributions;
}

// The conversion to the base class has to be compiled here, where UserStateMessage is a complete
// type; callers that include only SavedFields.h see a forward declaration.
Record& AsRecord(UserStateMessage& save) {
    return save;
}

const Record& AsRecord(const UserStateMessage& save) {
    return save;
}

RECORD_FIELDS(UserStateMessage) {
    // Brings in the same registry that the member `contributed` is built from, so the table and
    // each save agree on the feature fields.
    table.AddContributions(SaveContributions());
    PROTO(2, level);
    PROTO(3, session);
    PROTO(4, initialClientVersion);
    PROTO(5, clientVersion);
    PROTO(7, totalGamesPlayed);
    PROTO(8, totalGamesWon);
    PROTO(9, flags);
    PROTO(10, freeGems);
    PROTO(11, energy);
    PROTO(12, energyCheckpoint);
    PROTO(13, revision);
    PROTO(14, deviceToken);
    PROTO(20, creditedGems);
    PROTO(21, experiments);
    PROTO(22, paidGems);
    PROTO(25, attempts).Packed();
    PROTO(26, migration);
    PROTO(27, messagingToken);
    PROTO(28, puzzleScheduleId);
    PROTO(29, puzzleSetId);
    PROTO(30, indexInPuzzleSet);
    PROTO(31, puzzleSetsPlayed);
    PROTO(32, lastPuzzleScheduleId);
    PROTO(33, lastTuningPuzzleId);
    PROTO(34, lastTuningPuzzleScheduleId);
    PROTO(35, lastTuningPuzzleSetId);
    PROTO(51, activeBundlePackID);
    PROTO(52, bundlePackStartTime);
    PROTO(53, infiniteEnergyEndTime);
    PROTO(55, puzzleItems);
    PROTO(56, coins);
    PROTO(57, _deprecated_cells);
    PROTO(58, expansions);
    PROTO(59, tutorialCompleted);
    PROTO(62, totalOptionsChanged);
    PROTO(63, currentExpansionID);
    PROTO(64, purchaseCount);
    PROTO(65, totalSeconds);
    PROTO(67, lastPuzzleLevel);
    PROTO(68, lastPuzzleID);
    PROTO(69, customerSupportVersion);
    PROTO(76, tutorials);
    PROTO(83, internalAppReviewRating);
    PROTO(84, internalAppReviewLastPromptLevel);
    PROTO(85, gemActions);
    PROTO(86, tuningLevelIDs);
    PROTO(89, dailyBonusDay);
    PROTO(90, dailyBonusCollectionTime);
    PROTO(91, languageCode);
    PROTO(101, userBanned);
    PROTO(102, availableExpansions);
    PROTO(116, profile);
    PROTO(123, viewedMessageIds).Packed();
    PROTO(124, worldwideAppInstallState);
    PROTO(131, lastSpecialPackPurchaseTime);
    PROTO(132, lastBundlePackPopupTime);
    PROTO(138, recentRewards);
    PROTO(141, lastPuzzleVariant);
    PROTO(142, lastPurchaseTime);
    PROTO(143, maxEnergy);
    PROTO(144, cappedCostExpansionCount);
    PROTO(145, levelsSinceInterstitial);
    PROTO(158, pendingIOSTransactions);
    PROTO(159, pendingGooglePurchases);
    PROTO(166, createdTime);
    PROTO(167, lastSkAdUpdateTime);
    PROTO(168, skadNetworkValue);
    PROTO(170, welcomeVideoState);
    PROTO(172, infinitePuzzleItems);
    PROTO(173, temporaryMaxEnergy);
    PROTO(174, temporaryMaxEnergyEndTime);
    PROTO(177, UAFlags);
    PROTO(178, purchasedCustomAvatarCollections);
    PROTO(182, rewardedVideoUnlockedCellOptions);
    PROTO(183, completedStoreReviewRound);
    PROTO(189, nonConsumables);
    PROTO(193, levelFirstAttemptWins);
    PROTO(194, teamContestLevelFirstAttemptWins);
    PROTO(195, teamContestLevelFirstAttemptWinsServer);
    PROTO(198, lastNarrativeIdentifier);
    PROTO(200, videoAdWatchHistory);
    PROTO(202, puzzleLevelOffset);
    PROTO(205, socialMediaLinkClicks);
    PROTO(208, gamesWonPerRuleset);
    PROTO(211, seenSunsetDialog);
    PROTO(212, purchasedProductIds);
    PROTO(213, purchasedBaseProductIds);
    // Matches the member's initial value of 1, where the other ints of this message start at 0;
    // the two have to change together.
    PROTO(215, expansionScheduleVersion).Default(1);
    PROTO(216, pendingWebPurchases);
    PROTO(1001, creditedOrderIds);
    PROTO(1002, claimedFreeGifts);
}

} // namespace velmora
