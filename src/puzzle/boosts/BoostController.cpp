/*
 * Makes boosts from content items through a table of kinds, and holds the state that a level needs
 * around them. Counts have two sources: free units in _freeItems and owned units behind LevelFlow.
 * A targeted boost is staged, waits in WaitingForTouchSelection for a cell, and acts through
 * AttemptToUseBoost, where the boost itself spends its unit. Pre-game boosts are queued by
 * StagePregameBoosts and leave the queue in ApplyPendingBoosts once they have found their cells.
 * ClearAllBoosts drops the cache, the free units and whatever is still staged.
 */
#include "puzzle/boosts/BoostController.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "core/collections/Contributions.h"
#include "core/pools/ObjectPool.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "puzzle/animations/boosts/BoardAnimationPreGameBoostEnter.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/boosts/RandomBoosts.h"
#include "puzzle/boosts/TargetedBoosts.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/BorderController.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tutorial/TutorialAction.h"
#include "services/assets/PrefabLoader.h"
#include "services/input/TouchInput.h"

namespace velmora {

namespace {

using enum BonusType;

constexpr const char* kActivationEffectPath = "puzzle/particles_new/pfx_prefabs/BoostActivated";
constexpr int kActivationEffectPoolLimit = 10;

bool RulesetIsOneOf(std::initializer_list<Ruleset> rulesets) {
    return std::ranges::count(rulesets, PuzzleConfig::GetRuleset()) > 0;
}

bool CandyGardenOrArctic() {
    return RulesetIsOneOf({Ruleset::Candy, Ruleset::Garden, Ruleset::Arctic});
}

// One row of the table: the bonus type to look up, the function that makes the boost, and the test
// that must pass before it is made.
struct BoostKind {
    BonusType type;
    Ptr<Boost> (*make)(const Ptr<PuzzleItemMessage>&);
    bool (*condition)();
};

// Gives every boost class the same plain function signature, so that its address can stand in the
// table.
template <class T>
Ptr<Boost> Make(const Ptr<PuzzleItemMessage>& item) {
    return New<T>(item);
}

bool Always() {
    return true;
}

// The conditions are stored as functions, not as results, because the ruleset is only known when a
// boost is asked for. GetBoostForItem takes the first row that matches a type, so a second row for
// the same type would never be reached.
const BoostKind kBoostKinds[] = {
    {CrossBlaster, Make<BoostCrossBlaster>, Always},
    {ExtraMoves, Make<BoostExtraMoves>, Always},
    {TypeDestroyer, Make<BoostTypeDestroyer>, Always},
    {TileRemover, Make<BoostTileRemover>, Always},
    {ChargeRainbow, Make<BoostChargeRainbowCharger>, PuzzleConfig::ChargingRainbow},
    {RowBlaster, Make<BoostRowBlaster>, Always},
    {ColumnBlaster, Make<BoostColumnBlaster>, Always},
    {Reshuffle, Make<BoostReshuffle>, Always},
    {RandomTypeDestroyer, Make<BoostRandomTypeDestroyer>,
     [] { return RulesetIsOneOf({Ruleset::Candy, Ruleset::Garden, Ruleset::Arctic, Ruleset::Avalanche}); }},
    {RandomCrossBlasters, Make<BoostRandomCrossBlasters>, CandyGardenOrArctic},
    {DoubleRocket, Make<BoostDoubleShotRockets>, CandyGardenOrArctic},
    {RandomJumbos, Make<BoostRandomJumbos>, CandyGardenOrArctic},
    {RandomSmallBombs, Make<BoostRandomSmallBombs>, Always},
    {RandomBombs, Make<BoostRandomBombs>, Always},
    {RandomLargeBomb, Make<BoostRandomLargeBomb>, Always},
    {PreChargeRainbow, Make<BoostPreChargeRainbowCharger>, PuzzleConfig::ChargingRainbow},
    {RandomRocket, Make<BoostRandomRocket>, CandyGardenOrArctic},
    {RandomBlasters, Make<BoostRandomBlasters>, Always},
};

Ptr<PuzzleItemMessage> ContentItem(int itemId) {
    const auto& items = App::Context()->puzzleItems;
    return items.contains(itemId) ? items.at(itemId) : nullptr;
}

/// Leaving before the first move costs nothing: each paid boost used goes back into the inventory.
void RefundPaidBoosts(const LevelResult& result) {
    // Instance() dereferences the global, so its existence has to be tested first.
    if (!BoostController::IsInstantiated()) {
        return;
    }
    BoostController& boosts = BoostController::Instance();
    // The list has one entry for each unit spent: the ids 7, 7 give back two units of item 7.
    for (const int itemId : result.board.allPaidItemsUsed) {
        if (const Ptr<Boost> boost = boosts.GetBoostForItemId(itemId, true)) {
            boosts.AddBoost(boost, 1, false);
        }
    }
}

} // namespace

// Looks the object up by its tag at each call and keeps nothing, so the result should not be
// stored beyond the level.
BoardController* BoostController::GetBoardController() {
    const Ref<GameObject> object = GameObject::FindWithTag("BoardController");
    return object ? object->GetComponent<BoardController>().Get() : nullptr;
}

// The found object is remembered until it is gone or ClearAllBoosts resets it.
Ref<GameObject> BoostController::BoardBackground() {
    if (!_boardBackground) {
        _boardBackground = GameObject::FindWithTag("BoardBackground");
    }
    return _boardBackground;
}

Ptr<Boost> BoostController::GetBoostForItemId(int itemId, bool useCached) {
    const Ptr<PuzzleItemMessage> item = ContentItem(itemId);
    return item ? GetBoostForItem(item, useCached) : nullptr;
}

Ptr<Boost> BoostController::GetBoostForItem(const Ptr<PuzzleItemMessage>& item, bool useCached) {
    // Tests for the entry, not for its value: an item already known to be no boost is answered
    // with null, without another search.
    if (useCached && _cachedBoosts.contains(item->id)) {
        return _cachedBoosts.at(item->id);
    }
    const auto kind = std::ranges::find(kBoostKinds, item->bonusType, &BoostKind::type);
    if (kind == std::end(kBoostKinds)) {
        _cachedBoosts[item->id] = nullptr;
        return nullptr;
    }
    // Left out of the cache, so that a level of another ruleset can still make it.
    if (!kind->condition()) {
        return nullptr;
    }
    const Ptr<Boost> boost = kind->make(item);
    _cachedBoosts[item->id] = boost;
    return boost;
}

// LevelFlow translates the id first; an id that the content lacks then ends as null in
// ContentItem.
Ptr<Boost> BoostController::GetInfiniteBoostForItemId(int itemId) {
    const Ptr<PuzzleItemMessage> item = ContentItem(LevelFlow::Current().GetInfiniteBoostItemId(itemId));
    return item ? GetBoostForItem(item, true) : nullptr;
}

int BoostController::QuantityOfBoost(const Ptr<Boost>& boost) {
    if (!boost) {
        return 0;
    }
    // Free units are counted by bonus type and owned ones by item, so items that share a type also
    // share their free units. Two free and three owned units give 5.
    const auto free = _freeItems.find(boost->GetBonusType());
    return (free == _freeItems.end() ? 0 : free->second) + LevelFlow::Current().GetItemQuantity(boost->Item);
}

int64_t BoostController::InfiniteBoostEndTime(const Ptr<Boost>& boost) {
    return boost ? LevelFlow::Current().InfiniteItemEndTime(boost->Item) : 0;
}

bool BoostController::HasInfiniteBoost(const Ptr<Boost>& boost) {
    return boost && LevelFlow::Current().HasInfiniteItem(boost->Item);
}

bool BoostController::HasFreeItem(BonusType bonusType) const {
    const auto free = _freeItems.find(bonusType);
    return free != _freeItems.end() && free->second > 0;
}

// A null boost or a quantity below 1 adds nothing, yet the listeners are still told.
void BoostController::AddBoost(const Ptr<Boost>& boost, int quantity, bool free) {
    if (boost && quantity > 0) {
        if (free) {
            _freeItems[boost->GetBonusType()] += quantity;
        } else {
            LevelFlow::Current().AddItem(boost->Item, quantity);
        }
    }
    OnBoostsUpdatedEvent.Invoke();
}

// Needs a boost that is not null. Spends from one source only: a free unit if there is one,
// otherwise an owned unit.
void BoostController::RemoveSingleBoost(const Ptr<Boost>& boost) {
    if (HasFreeItem(boost->GetBonusType())) {
        int& count = _freeItems[boost->GetBonusType()];
        count = std::max(0, count - 1);
        // An entry at zero is erased: with one free unit left, the count falls to 0 and the next
        // spend takes an owned unit.
        if (count < 1) {
            _freeItems.erase(boost->GetBonusType());
        }
        TrackBoostUsage(boost, 1, true);
    } else {
        LevelFlow::Current().RemoveItem(boost->Item);
        // Only owned units need saving; SaveSpentBoosts picks this flag up later, so the spend is
        // not written here.
        _unsavedSpend = true;
        TrackBoostUsage(boost, 1, false);
    }
    OnBoostsUpdatedEvent.Invoke();
}

void BoostController::TrackBoostUsage(const Ptr<Boost>& boost, int quantity, bool free) {
    BoardController* board = GetBoardController();
    if (!board) {
        return;
    }
    for (int i = 0; i < quantity; ++i) {
        board->State().allItemsUsed.push_back(boost->Item->id);
        // An item with a favorCost below 1 is listed as used but not as paid, so RefundPaidBoosts
        // does not return it.
        if (!free && boost->Item->favorCost >= 1) {
            board->State().allPaidItemsUsed.push_back(boost->Item->id);
        }
    }
    // Told once for each call, whatever the quantity. The cast has to be dynamic because
    // PreGameBoost is not a base of Boost but a separate interface that some kinds also implement.
    BoardProgress::BoostUsed(dynamic_cast<const PreGameBoost*>(boost.Get()) != nullptr);
}

void BoostController::SaveInventory() {
    GameState::Instance().Save(true);
}

void BoostController::SaveSpentBoosts() {
    // Reads and clears the flag in one step, so a second call without a new spend writes nothing.
    if (std::exchange(_unsavedSpend, false)) {
        SaveInventory();
    }
}

// Leaves _unsavedSpend as it is, so an owned unit spent just before the end still counts as
// unsaved.
void BoostController::ClearAllBoosts() {
    _cachedBoosts.clear();
    _freeItems.clear();
    // Staged boosts that never found their cells belong to the level that ended.
    _pendingPregameBoosts.clear();
    _pendingBoost = nullptr;
    _waitingForSlotSelection = false;
    _boardBackground = nullptr;
    OnBoostsUpdatedEvent.Invoke();
}

void BoostController::StageBoostPendingSelection(const Ptr<Boost>& boost) {
    const Ptr<Boost> pending = boost == _pendingBoost ? nullptr : boost;
    _pendingBoost = pending;
    // Set before the effect is requested, because the load callback reads it and would send the
    // effect to the pool if it were still false.
    _waitingForSlotSelection = static_cast<bool>(pending);
    AddOrRemoveBoostActivatedBoardEffect(static_cast<bool>(pending));
}

void BoostController::ClearPendingBoost() {
    _pendingBoost = nullptr;
    _waitingForSlotSelection = false;
    AddOrRemoveBoostActivatedBoardEffect(false);
}

bool BoostController::WaitingForTouchSelection(PuzzleBoard& board) {
    if (!_waitingForSlotSelection) {
        return false;
    }
    if (!TouchInput::IsTouchUp()) {
        return true;
    }
    const Ref<Slot> slot = board.SlotAtTouchPosition(TouchInput::TouchPosition());
    // A touch that ends off the cells, or on one the tutorial refuses, is swallowed and the boost
    // goes on waiting.
    if (!slot || !LevelMoves::OfLevel().ValidBoostSlotSelectedForTutorial(slot)) {
        return true;
    }
    // A copy of its own keeps the boost alive and the argument valid even if a listener clears
    // _pendingBoost during the use.
    const Ptr<Boost> boost = _pendingBoost;
    // After a refused use the boost stays staged, while false hands this touch back to the caller.
    if (!AttemptToUseBoost(boost, slot, GetBoardController())) {
        return false;
    }
    TutorialAction::OnBoostUsedOnSlot(boost);
    _waitingForSlotSelection = false;
    _pendingBoost = nullptr;
    AddOrRemoveBoostActivatedBoardEffect(false);
    return true;
}

bool BoostController::AttemptToUseBoost(const Ptr<Boost>& boost, const Ref<Slot>& slot,
                                        BoardController* boardController) {
    if (!boost || !boost->AttemptToUse(slot, boardController)) {
        return false;
    }
    // Sent after the boost has acted and spent its unit, so listeners that read the counts see the
    // reduced ones.
    OnBoostUsedEvent.Invoke(boost);
    OnBoostsUpdatedEvent.Invoke();
    return true;
}

void BoostController::AddOrRemoveBoostActivatedBoardEffect(bool active) {
    // A load in progress counts as shown, so a repeated request does not start a second one.
    const bool shown = _boostActivationEffect || _boostActivationEffectLoading;
    if (active == shown) {
        return;
    }
    BoardController* board = GetBoardController();
    if (active) {
        _boostActivationEffectLoading = true;
        PrefabLoader::InstantiateOnObject(
            BoardBackground(), kActivationEffectPath,
            [](Ref<GameObject> effect) {
                BoostController& self = Instance();
                self._boostActivationEffectLoading = false;
                // The selection may have ended while the effect was loading; an effect that
                // arrives too late goes straight to the pool.
                if (self._waitingForSlotSelection) {
                    self._boostActivationEffect = effect;
                } else {
                    ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(effect, kActivationEffectPath,
                                                                      kActivationEffectPoolLimit);
                }
            },
            [] { Instance()._boostActivationEffectLoading = false; });
    } else {
        // This does not stop a running load; the callback finds no selection waiting and puts the
        // effect away.
        _boostActivationEffectLoading = false;
        if (const Ref<GameObject> effect = std::exchange(_boostActivationEffect, nullptr)) {
            ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(effect, kActivationEffectPath,
                                                              kActivationEffectPoolLimit);
        }
    }
    // The effect is handed back even without a board; only the border needs one.
    if (board && board->GetBorderController()) {
        board->GetBorderController()->SetBoostBorder(active);
    }
}

void BoostController::StagePregameBoosts(const std::vector<Ptr<Boost>>& boosts) {
    for (const Ptr<Boost>& boost : boosts) {
        // Other boosts are dropped silently. ApplyPendingBoosts relies on this filter, since its
        // cast to a reference throws on a boost of another kind.
        if (boost && dynamic_cast<PreGameBoost*>(boost.Get())) {
            _pendingPregameBoosts.push_back(boost);
        }
    }
}

// Of three staged boosts, two that find cells enter together and the third stays queued for a
// later call. With no success the queue is left untouched and no animation is made.
bool BoostController::ApplyPendingBoosts() {
    if (_pendingPregameBoosts.empty()) {
        return false;
    }
    std::vector<Ptr<Boost>> activated;
    for (const Ptr<Boost>& boost : _pendingPregameBoosts) {
        if (dynamic_cast<PreGameBoost&>(*boost).InitializeTargets()) {
            activated.push_back(boost);
        }
    }
    if (activated.empty()) {
        return false;
    }
    BoardAnimationPreGameBoostEnter::CreateAndRegister(activated);
    // Removed only now, because erasing inside the loop above would invalidate its iterators.
    std::erase_if(_pendingPregameBoosts,
                  [&](const Ptr<Boost>& boost) { return std::ranges::count(activated, boost) > 0; });
    return true;
}

CONTRIBUTE(LevelHooks, 1300, "paid boosts", {.exitedEarly = &RefundPaidBoosts});

} // namespace velmora
