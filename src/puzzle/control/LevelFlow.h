#pragma once

#include "engine/core/Object.h"
#include "messages/puzzle/BoardEnums.h"
#include "messages/puzzle/LevelEnums.h"

namespace velmora {

class PuzzleItemMessage;
class PuzzleMessage;
class RewardItemMessage;
struct SpecialTileDescriptor;
class TutorialMessage;

/// What the board needs of the level flow around it: the record of the level in play, its save, and the boosts that
/// the player owns. The level flow installs its own as a contribution (`LevelFlows`).
class LevelFlow : public Interface {
public:
    /// The level flow's, which is always installed in the game and its tests.
    static LevelFlow& Current();

    virtual void StartGame(const Ptr<PuzzleMessage>& puzzle) = 0;
    /// A level that resumes holds the life that it cost, even when the saved player has all their lives again.
    virtual void ResumeGame(const Ptr<PuzzleMessage>& puzzle) = 0;
    virtual void OnMoveMade() = 0;
    virtual void OnSpecialCreated(const SpecialTileDescriptor& special) = 0;
    virtual void OnSpecialSwapMade(SpecialTileType tileType1, SpecialTileType tileType2) = 0;
    virtual void UseBoost(int itemId) = 0;
    virtual void AddExtraMoves(bool lost, int itemId) = 0;
    virtual void FinishGame(const Ptr<PuzzleMessage>& puzzle, LevelOutcome outcome, const std::vector<int>& itemsUsed,
                            int movesRemaining) = 0;
    /// How many times the player has tried the level before.
    virtual int Attempts(const Ptr<PuzzleMessage>& puzzle) const = 0;
    virtual Ptr<TutorialMessage> GetTutorial(const Ptr<PuzzleMessage>& puzzle) const = 0;
    virtual void SavePuzzleToCache() = 0;
    virtual void DeleteSavedPuzzleFromCache() = 0;

    virtual int GetItemQuantity(const Ptr<PuzzleItemMessage>& item) const = 0;
    virtual void AddItem(const Ptr<PuzzleItemMessage>& item, int quantity) = 0;
    virtual void RemoveItem(const Ptr<PuzzleItemMessage>& item) = 0;
    virtual int64_t InfiniteItemEndTime(const Ptr<PuzzleItemMessage>& item) = 0;
    virtual bool HasInfiniteItem(const Ptr<PuzzleItemMessage>& item) = 0;
    virtual int GetInfiniteBoostItemId(int itemId) = 0;
    /// An item's price in gems in this player's economy, and its former price, above 0 when it is shown struck through.
    virtual int FavorCost(const PuzzleItemMessage& item) const = 0;
    virtual int OriginalFavorCost(const PuzzleItemMessage& item) const = 0;
    /// Grants a reward by the one way that rewards reach the player; `category` names its source.
    virtual void Award(const Ptr<RewardItemMessage>& item, const std::string& category) = 0;
};

/// The level flow that the board uses: the first contribution's.
struct LevelFlows {
    struct Entry {
        LevelFlow& (*instance)() = nullptr;
    };
};

} // namespace velmora
