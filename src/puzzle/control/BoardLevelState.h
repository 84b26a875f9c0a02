#pragma once

#include "messages/puzzle/AppBoardLevelState.h"
#include "puzzle/matching/DelayedQueues.h"

namespace velmora {

class ISpecialSwap;
class TilePropertyRepairingBreakable;

/// Everything that the board states pass to each other while a level is played. Written as a message, it is its base:
/// the members declared here are never saved, and a resumed level starts them afresh.
struct BoardLevelState : AppBoardLevelState {
    BoardLevelState() = default;
    /// Continues from a save.
    explicit BoardLevelState(const AppBoardLevelState& saved) : AppBoardLevelState(saved), initializeOnce(true) {}

    /// The matches that the next removal pass applies. It grows while a pass runs.
    std::vector<Ptr<Match>> matches;
    Ptr<Match> suggestedMatch;
    Ref<Slot> slot1Swapped;
    Ref<Slot> slot2Swapped;
    /// The cells of a tapped group of specials.
    SlotList matchedSlots;
    Ptr<ISpecialSwap> specialSwap;
    SlotSet entrances;
    DelayedDamageSlotList DelayedDamageSlots;
    DelayedMatchTileList DelayedMatchTiles;
    /// Tiles that have left their slots and whose views are still to go.
    OrderedSet<Ptr<Tile>> tilesMarkedForDestruction;

    /// The most hits that count on one kind in one slot in one pass; 0 for any number.
    int maxDamagePerProperty = 0;
    /// Set while the board settles without a move, so that obstacles do not act.
    bool ignorePostSettleActions = false;
    /// The idle state has done its first-entry set-up.
    bool initializeOnce = false;
    bool earlyExit = false;
    int movesLeftAtWin = 0;
    int consecutiveMatches = 0;
    int consecutiveBigWordMatches = 0;

    int plasticsRemovedThisTurn = 0;
    OrderedSet<Ptr<TilePropertyRepairingBreakable>> repairingBreakablesDamagedThisTurn;
    SlotSet dropIngredientCollectionSlots;
    bool removedSpreadableThisTurn = false;
    bool removedSpreadablePlusThisTurn = false;
    bool reshuffledThisTurn = false;
    /// The turn's reshuffle kept a ready match, whose cascade may have left no move: one more reshuffle may follow,
    /// which keeps no ready match.
    bool reshuffleCascaded = false;
    int rainbowChargesInMove = 0;
    int rainbowChargeAmountInMove = 0;

    /// Each group of obstacles acts once a move. Only cannons act before the first.
    bool hasActivatedSpreadables = true;
    bool hasRefreshedSpiders = true;
    bool hasRefreshedChangers = true;
    bool hasRefreshedRotatingBlasters = true;
    bool hasRefreshedTogglingBreakables = true;
    bool hasRefreshedConveyorBelts = true;
    bool hasRefreshedCannons = false;

    bool chargeablesCleared = false;
    int flyingTilesCreatedThisState = 0;
    std::vector<Ptr<RecipeItemMessage>> openRecipesMatchedThisState;

    /// Pickups that are counted but have not reached their counters on the screen.
    int collectionItemsInFlight = 0;
    int secondaryCollectionItemsInFlight = 0;
    int vipTicketsInFlight = 0;
    int pvpCurrencyInFlight = 0;
    int gdtCurrencyInFlight = 0;
};

} // namespace velmora
