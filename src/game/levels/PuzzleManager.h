#pragma once

#include "messages/puzzle/BoardEnums.h"
#include "messages/puzzle/BonusType.h"
#include "messages/puzzle/LevelEnums.h"
#include "puzzle/control/LevelFlow.h"

namespace velmora {

class PuzzleItemMessage;
class PuzzleMessage;
struct SpecialTileDescriptor;
class TutorialMessage;
class UserStateMessage;

/// The player's side of the levels: which one comes next, what happens in it and after it, the level in progress on
/// disk, and the boosts that the player owns. It changes the player in memory; saving is the caller's.
class PuzzleManager : public LevelFlow {
public:
    enum class PuzzleScheduleResetReason { None, Migration, LevelChanged, ScheduleTransition };

    /// The kinds of entry in a level's boost log.
    static constexpr int kItemBoost = 1;
    static constexpr int kExtraMovesAfterLossBoost = 2;
    static constexpr int kExtraMovesBoost = 11;

    static PuzzleManager& Instance();
    /// The items that grant unlimited lives for a while.
    static const std::vector<int>& UnlimitedLivesBoostItemIds();

    /// The story level to play now; absent when the content has none. All three hand out the shared definition.
    Ptr<PuzzleMessage> GetPuzzle();
    Ptr<PuzzleMessage> GetPuzzleForCurrentLevel();
    Ptr<PuzzleMessage> GetPuzzleByPuzzleId(int id, int puzzleScheduleId, int puzzleSetId, int indexInPuzzleSet);
    /// The puzzles of a schedule in the order a player first meets them: every set once, the first set first.
    static std::vector<int> PuzzleIdsInOrder(int schedule);
    /// The schedule that the player's levels come from, or the one a new player would start on.
    static int PlayerSchedule();
    /// Puts the player where that level lies when the schedule is played from its start.
    static bool ResetPuzzleSchedulePosition(UserStateMessage& user, int level, PuzzleScheduleResetReason reason);
    static bool PuzzleIdMeetsMinVersion(int puzzleId);
    bool PuzzleExists(int id) const;
    bool IsUnlocked(int level) const;
    int GetStars(int level) const;
    int LevelCountInPuzzleSchedule(int puzzleScheduleId) const;
    /// A schedule id and a set id. Both throw std::out_of_range past the last bracket.
    static std::pair<int, int> PuzzleScheduleInfoForContestLevel(int contestLevel,
                                                                 const std::vector<int>& puzzleScheduleIds,
                                                                 const std::vector<int>& puzzleSetIds);
    static float ResourceMultiplierForContestLevel(int contestLevel);
    int FavorCost(const PuzzleItemMessage& item) const override;
    int OriginalFavorCost(const PuzzleItemMessage& item) const override;
    void Award(const Ptr<RewardItemMessage>& item, const std::string& category) override;
    /// For when the content has been reloaded.
    void ResetCache();
    /// Adapts a level to its ruleset, in place or by putting a copy in its stead.
    static void Patch(Ptr<PuzzleMessage>& puzzle);

    void StartGame(const Ptr<PuzzleMessage>& puzzle) override;
    void ResumeGame(const Ptr<PuzzleMessage>& puzzle) override;
    void OnMoveMade() override;
    void OnSpecialCreated(const SpecialTileDescriptor& desc) override;
    void OnSpecialSwapMade(SpecialTileType tileType1, SpecialTileType tileType2) override;
    void UseBoost(int itemID) override;
    void AddExtraMoves(bool lost, int itemID) override;
    void FinishGame(const Ptr<PuzzleMessage>& puzzle, LevelOutcome levelOutcome, const std::vector<int>& itemsUsed,
                    int movesRemaining) override;

    int GetAttempts(int level) const;
    int GetAttempts(const Ptr<PuzzleMessage>& puzzle) const;
    int Attempts(const Ptr<PuzzleMessage>& puzzle) const override { return GetAttempts(puzzle); }
    void IncrementAttempts(int level);
    void IncrementAttempts(const Ptr<PuzzleMessage>& puzzle);
    /// Absent once the player has seen it often enough.
    Ptr<TutorialMessage> GetTutorial(const Ptr<PuzzleMessage>& puzzle) const override;

    /// Absent while no level is running.
    Ptr<PuzzleMessage> CreateSavedPuzzle() const;
    void SavePuzzleToCache() override;
    /// A level was saved in play and has not been taken up or deleted yet.
    static bool HasSavedPuzzle();
    /// A save that cannot be resumed is deleted.
    Ptr<PuzzleMessage> LoadSavedPuzzleFromCache();
    /// Takes out what belonged to events that have ended since; false when it may not be resumed at all.
    bool ValidateSavedPuzzle(PuzzleMessage& savedPuzzle) const;
    void DeleteSavedPuzzleFromCache() override;

    /// Packs of one boost are counted together, under its primary id.
    void NormalizeItems();
    int GetItemQuantity(const Ptr<PuzzleItemMessage>& item) const override;
    void AddItem(const Ptr<PuzzleItemMessage>& item, int quantity) override;
    void RemoveItem(const Ptr<PuzzleItemMessage>& item) override;
    int TotalBoostCount();

    void UpdateInfiniteItemInfo();
    void ClearInfiniteItemInfo() { _infiniteItems.reset(); }
    /// In server time; 0 when the player never had this kind of boost without limit.
    int64_t InfiniteItemEndTime(const Ptr<PuzzleItemMessage>& item) override;
    bool HasInfiniteItem(const Ptr<PuzzleItemMessage>& item) override;
    /// The id under which the end time of this item's kind is stored, or 0.
    int GetInfiniteBoostItemId(int itemId) override;

private:
    struct InfiniteItems {
        std::map<BonusType, int> itemIds;
        std::map<BonusType, int64_t> endTimes;
    };

    Ptr<PuzzleMessage> GetLastSelection(const UserStateMessage& user);
    void AddInfiniteBoost(const PuzzleItemMessage& item, int quantity);
    void FinishLevel(const Ptr<PuzzleMessage>& puzzle, LevelOutcome outcome, const std::vector<int>& itemsUsed,
                     int movesRemaining);
    /// Answers the coins granted.
    int GrantWinRewards(const Ptr<PuzzleMessage>& puzzle, int movesRemaining, bool firstWinBonus);

    std::map<int, Ptr<PuzzleMessage>> _puzzles;
    std::optional<InfiniteItems> _infiniteItems;
};

} // namespace velmora
