#pragma once

#include "messages/puzzle/BoardEnums.h"
#include "messages/puzzle/LevelEnums.h"
#include "messages/quests/QuestMessages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class TeamMemberJson;

class QuestWrapper;

/// The quest types that other features make, such as the masteries: each is asked first, in the order of its key, and
/// answers null for a record that is not its own.
struct QuestWrapperKinds {
    struct Entry {
        std::shared_ptr<QuestWrapper> (*create)(UserQuestProgressMessage& quest) = nullptr;
    };
};

/// What a quest's type means: how its record shows, and which of the player's deeds move it on. Every quest type
/// derives from it; the record builds and keeps its own (`WrapperOf`), another feature's first from its
/// `QuestWrapperKinds`.
class QuestWrapper {
public:
    explicit QuestWrapper(UserQuestProgressMessage& message) : Message(message) {}
    virtual ~QuestWrapper() = default;
    QuestWrapper(const QuestWrapper&) = delete;
    QuestWrapper& operator=(const QuestWrapper&) = delete;

    virtual std::string IconPath() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual bool Visible() const { return true; }
    virtual bool Eligible() const { return true; }

    virtual void HandleColoredTilesCollected(TileColor, int /*count*/) {}
    virtual void HandleSpecialSlotCreated(SpecialSlotType) {}
    virtual void HandleSpecialTileCreated(SpecialTileType) {}
    virtual void HandleRainbowCharged() {}
    virtual void HandleLevelWon(bool /*hard*/, int /*attemptNumber*/, int /*movesRemaining*/) {}
    virtual void HandleLevelStarted() {}
    virtual void HandleLevelFinished(LevelOutcome) {}
    virtual void HandleLevelUpdated() {}
    virtual void HandleBoostUsed(bool /*preGame*/) {}
    virtual void HandleCellCompleted() {}
    virtual void HandleBuyGems() {}
    virtual void HandleRefreshNormalExpansionTotal(int /*total*/) {}
    virtual void HandleRefreshLTEExpansionTotal(int /*total*/) {}
    virtual void HandleRefreshDIYExpansionTotal(int /*total*/) {}
    virtual void HandleStreakChestPurchased() {}
    virtual void HandleQuestCompleted() {}
    virtual void HandleCoinBonusLevelWinFirstAttempt() {}
    virtual void HandleDailyGemPackPurchased() {}
    virtual void HandlePiggyBankPurchased() {}
    virtual void HandleLTECompleted() {}
    virtual void HandleDIYCompleted() {}
    virtual void HandleMovesPurchased() {}
    virtual void HandleTVTokensUpdated() {}
    virtual void HandleTVTokensCollected(int /*amount*/) {}
    virtual void HandlePVPMatchStarted() {}
    virtual void HandlePVPMatchEnded() {}
    virtual void HandlePVPSeasonEnded() {}
    virtual void HandleGDTEnded() {}
    virtual void HandleSweepstakesEnded() {}
    virtual void HandleSweepstakesRewardCollected() {}
    virtual void HandleSeasonPassPurchased(int /*purchaseType*/) {}
    virtual void HandleTeamContestUpdated(const TeamMemberJson&) {}
    virtual void HandleTeamJoined() {}

    // The board's events ask for a toast when they complete the quest.
    void UpdateProgress_ColoredTilesCollected(TileColor color, int count);
    void UpdateProgress_SpecialSlotCreated(SpecialSlotType slotType);
    void UpdateProgress_SpecialTileCreated(SpecialTileType tileType);
    void UpdateProgress_RainbowCharged();
    void UpdateProgress_BoostUsed(bool preGame);
    void UpdateProgress_LevelStarted();

    /// Asks for a toast when the last change carried a visible quest from below its target to it.
    void ShowToastIfCompleted(int previousProgress);

    UserQuestProgressMessage& Message;

    /// Whether it counts the day's play rather than the player's quests.
    virtual bool IsDailyTuning() const { return false; }

protected:
    /// Counts one step of a quest that shows each step as it happens.
    void StepWithToast(bool onlyWhileVisible);
    /// Counts towards a quest that must reach `SecondaryTarget` within one level.
    void AddWithinLevel(int amount);
};

/// The ids of the quests whose completion toast is asked for, oldest first, until the quest manager shows them.
std::vector<std::string>& RequestedQuestToasts();

/// The record's wrapper, built on first use and kept by the record.
QuestWrapper& WrapperOf(UserQuestProgressMessage& quest);
QuestWrapper& WrapperOf(const UserQuestProgressMessage& quest);

} // namespace velmora
