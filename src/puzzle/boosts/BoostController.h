#pragma once

#include "engine/core/Global.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/BonusType.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Boost;
class BoardController;
class PuzzleItemMessage;

/// Turns the player's puzzle items into boosts, counts and spends them, waits for the cell of a targeted boost, and
/// keeps the pre-game boosts until the board can take them. One for the whole run; its boosts live for one level.
class BoostController : public Object {
public:
    static BoostController& Instance() { return *_instance; }
    static bool IsInstantiated() { return _instance.Exists(); }

    /// Something changed the usable counts or the boosts.
    Signal<> OnBoostsUpdatedEvent;
    /// A boost was used through `AttemptToUseBoost`.
    Signal<Ptr<Boost>> OnBoostUsedEvent;

    /// Absent outside a level.
    BoardController* GetBoardController();
    Ref<GameObject> BoardBackground();

    /// Absent for an id that the content lacks, and for items that are no boost here.
    Ptr<Boost> GetBoostForItemId(int itemId, bool useCached);
    Ptr<Boost> GetBoostForItem(const Ptr<PuzzleItemMessage>& item, bool useCached);
    /// The timed, unlimited form of that item's boost, or absent.
    Ptr<Boost> GetInfiniteBoostForItemId(int itemId);

    /// Owned units and the free ones of this level.
    int QuantityOfBoost(const Ptr<Boost>& boost);
    int64_t InfiniteBoostEndTime(const Ptr<Boost>& boost);
    bool HasInfiniteBoost(const Ptr<Boost>& boost);
    bool HasFreeItem(BonusType bonusType) const;
    void AddBoost(const Ptr<Boost>& boost, int quantity, bool free);
    /// Free units go first. Every kind calls it once it has acted.
    void RemoveSingleBoost(const Ptr<Boost>& boost);
    void TrackBoostUsage(const Ptr<Boost>& boost, int quantity, bool free);
    /// Writes the player's items to disk at once, so that a purchase cannot be lost to a kill.
    static void SaveInventory();
    /// For the board at rest, right after it has saved the level: the owned boosts spent since are written with it,
    /// so that a resumed level never shows a boost's work while the boost is still owned, nor the reverse.
    void SaveSpentBoosts();
    void ClearFreeBoosts() { _freeItems.clear(); }
    /// At the end of each level.
    void ClearAllBoosts();
    /// After a purchase or a gift changed the items from outside.
    void OnPuzzleItemsUpdatedExternally() { OnBoostsUpdatedEvent.Invoke(); }

    /// A targeted boost waits for a cell; absent, or the same one again, cancels.
    void StageBoostPendingSelection(const Ptr<Boost>& boost);
    Ptr<Boost> PendingBoost() const { return _pendingBoost; }
    /// On a replay and when the level's screen goes.
    void ClearPendingBoost();
    /// True while the touches belong to the waiting boost. It uses the boost when a touch ends on a cell it takes.
    bool WaitingForTouchSelection(PuzzleBoard& board);
    bool AttemptToUseBoost(const Ptr<Boost>& boost, const Ref<Slot>& slot, BoardController* boardController);
    void AddOrRemoveBoostActivatedBoardEffect(bool active);

    void StagePregameBoosts(const std::vector<Ptr<Boost>>& boosts);
    const std::vector<Ptr<Boost>>& PendingPregameBoosts() const { return _pendingPregameBoosts; }
    /// Starts the entry of the staged boosts that found their cells; answers whether any did.
    bool ApplyPendingBoosts();

private:
    static inline Global<BoostController> _instance;

    /// An entry may be absent: the item is no boost.
    OrderedMap<int, Ptr<Boost>> _cachedBoosts;
    std::map<BonusType, int> _freeItems;
    bool _waitingForSlotSelection = false;
    Ptr<Boost> _pendingBoost;
    Ref<GameObject> _boostActivationEffect;
    bool _boostActivationEffectLoading = false;
    std::vector<Ptr<Boost>> _pendingPregameBoosts;
    Ref<GameObject> _boardBackground;
    bool _unsavedSpend = false;
};

} // namespace velmora
