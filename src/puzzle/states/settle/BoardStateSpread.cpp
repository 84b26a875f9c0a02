/*
 * Spreads two kinds of moss, Spreadable with its spawners and the layered SpreadablePlus, guarded
 * by hasActivatedSpreadables. EnterState lists the layer-one moss that may grow, pairs sources
 * with the neighbours they can reach, then draws at most one pair of each kind and one moss to
 * thicken. Both kinds are paired by PairTargets into lists of their own and meet again in
 * SelectAndApplySpread, which keeps them off the same cell. Removing one kind during the turn
 * holds back that kind alone. ColorChanger follows once no animation blocks.
 */
#include "puzzle/states/settle/BoardStateSpread.h"

#include "engine/core/Random.h"
#include "messages/puzzle/TileMessage.h"
#include "puzzle/animations/generic/BoardAnimationDelayedAction.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/slots/SlotProperty.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/spreading/TilePropertySpreadable.h"
#include "puzzle/tiles/spreading/TilePropertySpreadablePlus.h"
#include "puzzle/tiles/spreading/TilePropertySpreadableSpawner.h"

namespace velmora {

namespace {

using Direction = TilePropertySpreadableSpawner::SpreadDirection;

constexpr const char* kSpreadSound = "sound/sfx/sfx_spreadable_spread/sfx_spreadable_spread.wav";
constexpr const char* kSpreadPlusSound = "sound/sfx/sfx_spreadable_plus_spread/sfx_spreadable_plus_spread.wav";
constexpr float kSpawnerSpreadTime = 1;
constexpr float kSpawnedGrowDelay = 0.5f;
/// Moss that has not been cleared for this many moves creeps on even with no source left.
constexpr int kMovesBeforeReturning = 2;

// Applied to sources only: moss under any of these properties cannot spread. What may be spread
// onto is decided in CanSpreadFromTo.
bool IsPinnedDown(const Slot& slot) {
    return slot.HasProperty(SlotPropertyType::Chain) || slot.HasProperty(SlotPropertyType::BreakableTrap) ||
           slot.HasProperty(SlotPropertyType::BreakableReward);
}

// The layered kind is left out, so it neither counts as a source here nor spreads the plain moss.
bool IsSpreadingSource(const Slot& slot) {
    return slot.HasTileWithProperty(TilePropertyType::Spreadable) ||
           slot.HasTileWithProperty(TilePropertyType::SpreadableSpawner);
}

/// Where a spreading kind goes first, when it has a choice.
bool IsPreferred(const Slot& target, bool collapseRule) {
    // The plain moss passes true here, so in Collapse it goes for empty cells first. The layered
    // kind skips this rule and never prefers an empty cell.
    if (collapseRule && PuzzleConfig::IsCollapse()) {
        return !target.HasTile();
    }
    if (!target.HasTile()) {
        return false;
    }
    if (PuzzleConfig::IsMocha()) {
        return !target.TileProperty<TilePropertySpecial>();
    }
    if (PuzzleConfig::IsCandy()) {
        return !TilePropertyColored::IsJumbo(target.GetTile()->Property());
    }
    return false;
}

bool SameTarget(const BoardStateSpread::SpreadFromTo& pair, const Ref<Slot>& target) {
    return pair.To && pair.To == target;
}

// The list must not be empty. The result refers to an element inside it, so it has to be copied
// before the list changes.
template <class Pairs>
const BoardStateSpread::SpreadFromTo& Draw(const Pairs& pairs) {
    return pairs[Random::Shared().Next(static_cast<int>(pairs.size()))];
}

// Rows are compared first, and columns matter only within one row: from (2,3) to (2,2) is Up, from
// (2,3) to (3,3) is Right.
Direction DirectionTowards(const Slot& from, const Slot& to) {
    if (to.Y < from.Y) {
        return Direction::Up;
    }
    if (to.Y > from.Y) {
        return Direction::Down;
    }
    return to.X < from.X ? Direction::Left : Direction::Right;
}

} // namespace

void BoardStateSpread::EnterState() {
    BoardLevelState& state = State();
    if (state.ignorePostSettleActions || state.hasActivatedSpreadables) {
        TransitionToState(BoardStateName::ColorChanger);
        return;
    }
    state.hasActivatedSpreadables = true;
    // Growth candidates are listed before anything spreads, so moss created in this pass cannot
    // also thicken in it.
    FindSpreadablePlusToGrow();
    AttemptToAddSpreadable();
    UpdateState();
}

void BoardStateSpread::UpdateState() {
    if (!HasBlockingAnimations()) {
        TransitionToState(BoardStateName::ColorChanger);
    }
}

void BoardStateSpread::FindSpreadablePlusToGrow() {
    if (State().removedSpreadablePlusThisTurn) {
        _layerOneSpreadPlus.clear();
        _highPriLayerOneSpreadPlus.clear();
    } else {
        GetLayerOneSpreadPlusTile();
    }
}

void BoardStateSpread::GetLayerOneSpreadPlusTile() {
    _layerOneSpreadPlus.clear();
    _highPriLayerOneSpreadPlus.clear();
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        const auto moss = slot->TileProperty<TilePropertySpreadablePlus>();
        // Only free moss on layer 1 can grow. Moss that touches a neighbour at the maximum layer
        // also enters the second list, which GrowSpreadablePlus uses first.
        if (!moss || slot->HasProperty(SlotPropertyType::Chain) || slot->IsTrapped() ||
            moss->SpreadablePlusCurrentLayer() != 1) {
            continue;
        }
        _layerOneSpreadPlus.push_back(slot);
        const bool touchesThick = std::ranges::any_of(slot->Neighbors, [](const Ref<Slot>& neighbour) {
            const auto other = neighbour->TileProperty<TilePropertySpreadablePlus>();
            return other && other->SpreadablePlusCurrentLayer() == TilePropertySpreadablePlus::kMaxLayers;
        });
        if (touchesThick) {
            _highPriLayerOneSpreadPlus.push_back(slot);
        }
    }
}

int BoardStateSpread::GetSpreadableSourceCount() const {
    int count = 0;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        count += IsSpreadingSource(*slot) ? 1 : 0;
    }
    return count;
}

void BoardStateSpread::AttemptToAddSpreadable() {
    BoardLevelState& state = State();
    _slotsSpreadFromTo.clear();
    _slotsSpreadFromToPreferred.clear();
    // Removing plain moss in this turn resets the counter and leaves both pair lists empty, so
    // SelectAndApplySpread has no plain pair to draw.
    if (state.removedSpreadableThisTurn) {
        state.numMovesSinceLastChocolate = 0;
    } else if (PuzzleConfig::IsIcecream() || GetSpreadableSourceCount() > 0 ||
               state.numMovesSinceLastChocolate >= kMovesBeforeReturning) {
        GetSpreadableSlots();
    }
    if (state.removedSpreadablePlusThisTurn) {
        _slotsSpreadPlusFromTo.clear();
        _slotsSpreadPlusFromToPreferred.clear();
    } else {
        GetSpreadablePlusSlots();
    }
    SelectAndApplySpread();
}

void BoardStateSpread::GetSpreadableSlots() {
    PairTargets(false, _slotsSpreadFromTo, _slotsSpreadFromToPreferred);
}

void BoardStateSpread::GetSpreadablePlusSlots() {
    PairTargets(true, _slotsSpreadPlusFromTo, _slotsSpreadPlusFromToPreferred);
}

void BoardStateSpread::PairTargets(bool thickMoss, std::vector<SpreadFromTo>& all,
                                   std::vector<SpreadFromTo>& preferred) {
    all.clear();
    preferred.clear();
    // Cleared for each kind, so the plain and the layered moss may both list the same cell.
    // SelectAndApplySpread settles that clash.
    _visitedSlots.clear();
    for (const Ref<Slot>& source : Board().SlotsWithTile()) {
        const bool isSource =
            thickMoss ? source->HasTileWithProperty(TilePropertyType::SpreadablePlus) : IsSpreadingSource(*source);
        if (!isSource || IsPinnedDown(*source) || (!thickMoss && PuzzleConfig::IsCollapse() && source->IsTrapped())) {
            continue;
        }
        for (const Ref<Slot>& neighbour : source->Neighbors) {
            // A target is listed once, with the first source that reaches it, so a cell between
            // two sources is no likelier to be drawn than others. Only accepted targets are
            // marked, so a cell walled off from one source can still be paired with another.
            if (_visitedSlots.contains(neighbour) || !CanSpreadFromTo(source, neighbour)) {
                continue;
            }
            all.push_back({source, neighbour});
            _visitedSlots.insert(neighbour);
            if (IsPreferred(*neighbour, !thickMoss)) {
                preferred.push_back({source, neighbour});
            }
        }
    }
}

bool BoardStateSpread::CanSpreadFromTo(const Ref<Slot>& fromSlot, const Ref<Slot>& toSlot) {
    if (!fromSlot || !toSlot) {
        return false;
    }
    // An empty normal cell is open to moss in Collapse unless one of its properties objects.
    // Elsewhere the target needs a tile, as the next test demands.
    if (PuzzleConfig::IsCollapse() && toSlot->Type() == SlotType::Normal && !toSlot->HasTile()) {
        for (const auto& [type, property] : toSlot->Properties()) {
            if (property && !property->CanBeTargetedBySpreadable()) {
                return false;
            }
        }
        return true;
    }
    if (!toSlot->HasTile() || !toSlot->CanBeTargetedBySpreadable()) {
        return false;
    }
    // Walls stop moss in the Icecream and Candy families only; in the others it may pass them.
    const bool wallsStop = PuzzleConfig::IsIcecream() || PuzzleConfig::IsCandy();
    return !wallsStop || !Slot::HasWallBetweenAdjacentSlots(fromSlot, toSlot);
}

void BoardStateSpread::SelectAndApplySpread() {
    _spreadFromTo = {};
    _spreadPlusFromTo = {};
    if (!_slotsSpreadPlusFromTo.empty()) {
        _spreadPlusFromTo =
            Draw(_slotsSpreadPlusFromToPreferred.empty() ? _slotsSpreadPlusFromTo : _slotsSpreadPlusFromToPreferred);
    }
    // The layered kind has already chosen, so a plain pair with the same target is dropped and
    // another drawn. Each round either erases a pair or ends the loop. Say the layered kind took
    // C, the preferred list holds C and the full list B and C: the first round empties the
    // preferred list, and the full list then yields B, at the latest after C is erased there too.
    while (!_slotsSpreadFromTo.empty()) {
        std::vector<SpreadFromTo>& pool =
            _slotsSpreadFromToPreferred.empty() ? _slotsSpreadFromTo : _slotsSpreadFromToPreferred;
        const size_t index = static_cast<size_t>(Random::Shared().Next(static_cast<int>(pool.size())));
        if (SameTarget(_spreadPlusFromTo, pool[index].To)) {
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        _spreadFromTo = pool[index];
        break;
    }
    // From is still null when nothing could be drawn, and then this kind does not spread.
    if (_spreadFromTo.From) {
        StartAnimationFromSpreadable(_spreadFromTo.From, _spreadFromTo.To);
    }
    GrowAndSpreadForSpreadablePlus();
}

void BoardStateSpread::GrowAndSpreadForSpreadablePlus() {
    // Growing does not depend on a spread pair: a moss can thicken in a turn in which the layered
    // kind has nowhere to go.
    GrowSpreadablePlus();
    if (_spreadPlusFromTo.From) {
        ApplySpreadPlusAnimation(_spreadPlusFromTo.From, _spreadPlusFromTo.To);
    }
}

void BoardStateSpread::GrowSpreadablePlus() {
    const SlotList& pool = _highPriLayerOneSpreadPlus.empty() ? _layerOneSpreadPlus : _highPriLayerOneSpreadPlus;
    if (pool.empty()) {
        return;
    }
    const Ref<Slot> slot = pool[static_cast<size_t>(Random::Shared().Next(static_cast<int>(pool.size())))];
    // The plain moss may have spread since the slots were listed, so the property is looked up
    // afresh and checked.
    if (const auto moss = slot->TileProperty<TilePropertySpreadablePlus>()) {
        moss->IncrementLayer();
    }
}

void BoardStateSpread::StartAnimationFromSpreadable(const Ref<Slot>& spreadingSlot, const Ref<Slot>& destinationSlot) {
    // Icecream skips both the trap removal and the spawner animation, and places its moss at once.
    if (!PuzzleConfig::IsIcecream()) {
        if (PuzzleConfig::IsCookie() && destinationSlot->HasProperty(SlotPropertyType::Trapped)) {
            destinationSlot->RemoveProperty(SlotPropertyType::Trapped, &Controller());
        }
        if (const auto spawner = spreadingSlot->TileProperty<TilePropertySpreadableSpawner>()) {
            spawner->AnimateSpread(spreadingSlot, DirectionTowards(*spreadingSlot, *destinationSlot));
            // The action runs after this method has returned, so it captures a Ref of its own
            // instead of the reference parameter. Being a blocking animation, it also keeps
            // UpdateState from leaving before the moss is placed.
            const Ref<Slot> destination = destinationSlot;
            LevelAnimations::OfLevel().AddBlockingAnimation(
                BoardAnimationDelayedAction::Create(kSpawnerSpreadTime, Bind(this, [this, destination] {
                                                        if (destination) {
                                                            MakeSpreadingHappen(destination, kSpawnedGrowDelay);
                                                            PlayBoardSound(kSpreadSound, "spreadable_spread");
                                                        }
                                                    })));
            return;
        }
    }
    MakeSpreadingHappen(destinationSlot, 0);
    PlayBoardSound(kSpreadSound, "spreadable_spread");
}

void BoardStateSpread::MakeSpreadingHappen(const Ref<Slot>& destinationSlot, float delay) {
    // The old tile has to go before the new one is created in the same slot. If no moss results,
    // the borders and the recipe stay untouched.
    destinationSlot->DestroyTile(0, true, false, Controller());
    const Ptr<Tile> tile = Board().GetTileFactory().Create(
        TileMessage::Of(TilePropertyType::Spreadable, New<TilePropertySpreadableMessage>()), destinationSlot);
    const auto moss = tile ? tile->PropertyForType<TilePropertySpreadable>() : nullptr;
    if (!moss) {
        return;
    }
    moss->UpdateBorders(tile, true);
    moss->DelayAnimation(delay);
    // New moss raises the recipe amount by one, so what has spread has to be collected as well.
    Controller().AddToRecipe(moss->RecipeItem(), 1);
}

void BoardStateSpread::MakeSpreadingPlusHappen(const Ref<Slot>& destinationSlot) {
    destinationSlot->DestroyTile(0, true, false, Controller());
    const auto settings = New<TilePropertySpreadablePlusMessage>();
    // New layered moss starts on layer 1, which makes it a candidate for growing in a later turn.
    settings->layer = 1;
    const Ptr<Tile> tile =
        Board().GetTileFactory().Create(TileMessage::Of(TilePropertyType::SpreadablePlus, settings), destinationSlot);
    const auto moss = tile ? tile->PropertyForType<TilePropertySpreadablePlus>() : nullptr;
    if (!moss) {
        return;
    }
    moss->UpdateBorders(tile, true);
    Controller().AddToRecipe(moss->RecipeItem(), 1);
}

// The source slot is not needed here; the caller only tests it to see whether a pair was drawn.
void BoardStateSpread::ApplySpreadPlusAnimation(const Ref<Slot>&, const Ref<Slot>& destinationSlot) {
    MakeSpreadingPlusHappen(destinationSlot);
    PlayBoardSound(kSpreadSound, "spreadable_spread");
    PlayBoardSound(kSpreadPlusSound, "spreadable_plus_spread");
}

REGISTER_BOARD_STATE(Spread);

} // namespace velmora
