/*
 * Fans each game event out to the wrappers of the player's active quests, and each wrapper decides
 * whether the event moves its quest on. An event walks either the saved list itself or a copy
 * taken first, depending on whether its handlers may change that list. Finished rooms are counted
 * afresh from the player's rooms and handed over as totals, not as steps. The board's events come
 * in through the contribution at the end.
 */
#include "quests/UpdateQuestProgress.h"

#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "messages/content/ExpansionMessage.h"
#include "puzzle/control/BoardProgress.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestWrapper.h"

namespace velmora {

namespace {

using QuestList = PlayerQuests::QuestList;

/// Hands an event to every active quest, walking the saved list itself: its handlers must leave the list as it is.
template <class Hand>
void ToActive(Hand&& hand) {
    // The loop holds iterators into the player's own vector, so a handler that added or removed a
    // quest here would leave them dangling. An event whose handlers may do that belongs in
    // `ToCopy`.
    for (const Ptr<UserQuestProgressMessage>& quest : PlayerQuests::ActiveStandardQuests()) {
        hand(WrapperOf(*quest));
    }
}

/// Hands an event to the quests that were active when it happened, whatever its handlers add or take away.
template <class Hand>
void ToCopy(Hand&& hand) {
    // The returned copy lives until the loop ends. With quests A and B active, if A's handler adds
    // C, B still gets the event and C does not; a quest removed on the way is still told.
    for (const Ptr<UserQuestProgressMessage>& quest : UpdateQuestProgress::GetUpdateableQuests()) {
        hand(WrapperOf(*quest));
    }
}

} // namespace

namespace UpdateQuestProgress {

// Each finished room adds to one count at most, the first kind that matches, and a room of none of
// the three kinds is left out. Four finished normal rooms and one unfinished limited-time room
// give 4, 0 and 0.
ExpansionCounts CompletedRoomCounts() {
    ExpansionCounts counts;
    for (const auto& [id, room] : UserRooms().Expansions()) {
        if (!UserRooms().IsExpansionDone(id)) {
            continue;
        }
        if (ExpansionMessage::IsNormalExpansion(id)) {
            ++counts.normal;
        } else if (ExpansionMessage::IsLTERoom(id)) {
            ++counts.limitedTime;
        } else if (ExpansionMessage::IsDIY(id)) {
            ++counts.diy;
        }
    }
    return counts;
}

// Returning by value is what makes the copy; a reference here would turn `ToCopy` into `ToActive`.
// Only the list is copied: its entries still point at the player's own records, so progress made
// through it counts.
QuestList GetUpdateableQuests() {
    return PlayerQuests::ActiveStandardQuests();
}

// Goes through the `UpdateProgress_` form, which can ask for a toast, where most other events call
// the wrapper's handler directly.
void ColoredTilesCollected(TileColor color, int count) {
    ToActive([&](QuestWrapper& quest) { quest.UpdateProgress_ColoredTilesCollected(color, count); });
}

void SpecialSlotCreated(SpecialSlotType slotType) {
    ToActive([&](QuestWrapper& quest) { quest.UpdateProgress_SpecialSlotCreated(slotType); });
}

void SpecialTileCreated(SpecialTileType tileType) {
    ToActive([&](QuestWrapper& quest) { quest.UpdateProgress_SpecialTileCreated(tileType); });
}

void RainbowCharged() {
    ToActive([](QuestWrapper& quest) { quest.UpdateProgress_RainbowCharged(); });
}

void LevelWon(bool hard, int attemptNumber, int movesRemaining) {
    ToActive([&](QuestWrapper& quest) { quest.HandleLevelWon(hard, attemptNumber, movesRemaining); });
}

// Joins both traits: the toast-asking form, and a copy of the list.
void LevelStarted() {
    ToCopy([](QuestWrapper& quest) { quest.UpdateProgress_LevelStarted(); });
}

void LevelFinished(LevelOutcome levelOutcome) {
    ToCopy([&](QuestWrapper& quest) { quest.HandleLevelFinished(levelOutcome); });
}

void LevelUpdated() {
    ToCopy([](QuestWrapper& quest) { quest.HandleLevelUpdated(); });
}

// Unlike the other board events contributed below, this one walks a copy.
void BoostUsed(bool preGame) {
    ToCopy([&](QuestWrapper& quest) { quest.UpdateProgress_BoostUsed(preGame); });
}

void CellCompleted() {
    ToCopy([](QuestWrapper& quest) { quest.HandleCellCompleted(); });
}

void BuyGems() {
    ToCopy([](QuestWrapper& quest) { quest.HandleBuyGems(); });
}

void QuestCompleted() {
    ToCopy([](QuestWrapper& quest) { quest.HandleQuestCompleted(); });
}

void StreakChestPurchased() {
    ToCopy([](QuestWrapper& quest) { quest.HandleStreakChestPurchased(); });
}

void CoinBonusLevelWinFirstAttempt() {
    ToCopy([](QuestWrapper& quest) { quest.HandleCoinBonusLevelWinFirstAttempt(); });
}

void DailyGemPackPurchased() {
    ToCopy([](QuestWrapper& quest) { quest.HandleDailyGemPackPurchased(); });
}

void PiggyBankPurchased() {
    ToCopy([](QuestWrapper& quest) { quest.HandlePiggyBankPurchased(); });
}

void MovesPurchased() {
    ToCopy([](QuestWrapper& quest) { quest.HandleMovesPurchased(); });
}

// An id that is neither limited-time nor DIY reaches no handler. The totals are not refreshed here
// either; that takes a call to `UpdateExpansionTotals`.
void ExpansionCompleted(int64_t expansionId) {
    // Normal rooms reach the quests only through the totals.
    if (ExpansionMessage::IsLTERoom(expansionId)) {
        ToCopy([](QuestWrapper& quest) { quest.HandleLTECompleted(); });
    } else if (ExpansionMessage::IsDIY(expansionId)) {
        ToCopy([](QuestWrapper& quest) { quest.HandleDIYCompleted(); });
    }
}

void UpdateExpansionTotals() {
    // Counted once before the walk, so every quest sees the same figures. With five normal rooms
    // finished, each call hands over 5, however often it is made.
    const ExpansionCounts counts = CompletedRoomCounts();
    ToActive([&](QuestWrapper& quest) {
        quest.HandleRefreshNormalExpansionTotal(counts.normal);
        quest.HandleRefreshLTEExpansionTotal(counts.limitedTime);
        quest.HandleRefreshDIYExpansionTotal(counts.diy);
    });
}

void TVTokensUpdated() {
    ToCopy([](QuestWrapper& quest) { quest.HandleTVTokensUpdated(); });
}

void TVTokensCollected(int amount) {
    ToCopy([&](QuestWrapper& quest) { quest.HandleTVTokensCollected(amount); });
}

void PVPMatchStarted() {
    ToCopy([](QuestWrapper& quest) { quest.HandlePVPMatchStarted(); });
}

void PVPMatchEnded() {
    ToCopy([](QuestWrapper& quest) { quest.HandlePVPMatchEnded(); });
}

void PVPSeasonEnded() {
    ToCopy([](QuestWrapper& quest) { quest.HandlePVPSeasonEnded(); });
}

void GDTEnded() {
    ToCopy([](QuestWrapper& quest) { quest.HandleGDTEnded(); });
}

void SweepstakesEnded() {
    ToCopy([](QuestWrapper& quest) { quest.HandleSweepstakesEnded(); });
}

void SweepstakesRewardCollected() {
    ToCopy([](QuestWrapper& quest) { quest.HandleSweepstakesRewardCollected(); });
}

void SeasonPassPurchased(int purchaseType) {
    ToCopy([&](QuestWrapper& quest) { quest.HandleSeasonPassPurchased(purchaseType); });
}

// The member is lent by reference for the length of the call, and nothing here copies it.
void TeamContestUpdate(const TeamMemberJson& member) {
    ToCopy([&](QuestWrapper& quest) { quest.HandleTeamContestUpdated(member); });
}

void TeamJoined() {
    ToCopy([](QuestWrapper& quest) { quest.HandleTeamJoined(); });
}

} // namespace UpdateQuestProgress

// The designated initialisers must stay in the order in which `BoardProgress` declares its
// members, or this does not compile.
CONTRIBUTE(BoardProgress, 100, "quests",
           {.coloredTilesCollected = &UpdateQuestProgress::ColoredTilesCollected,
            .specialTileCreated = &UpdateQuestProgress::SpecialTileCreated,
            .specialSlotCreated = &UpdateQuestProgress::SpecialSlotCreated,
            .boostUsed = &UpdateQuestProgress::BoostUsed,
            .rainbowCharged = &UpdateQuestProgress::RainbowCharged});

} // namespace velmora
