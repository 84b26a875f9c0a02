/*
 * Carries out the combination of two swapped specials on entry, then waits for blocking animations
 * before going to Matching. EnterState reads the swapped slots and the pending specialSwap from
 * the shared level state, applies the combination and queues the match it yields. It then flags
 * the specials that were used up and reports the move. Both slots must hold a tile and specialSwap
 * must be set when the state is entered.
 */
#include "puzzle/states/input/BoardStateSpecialSwap.h"

#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/swaps/SpecialSwapFactory.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

namespace {

Global<Signal<SpecialSwapType>> specialSwapMade;

void PlayActivationSound(SpecialSwapType type) {
    if (type == SpecialSwapType::TypeDestroyer) {
        PlayBoardSound("sound/sfx/sfx_piece_typedestroyer_activate/sfx_piece_typedestroyer_activate.wav",
                       "piece_typedestroyer_activate");
    } else {
        PlayBoardSound("sound/sfx/sfx_specialpiece_activate/sfx_specialpiece_activate.wav", "specialpiece_activate");
    }
}

Ptr<RecipeItemMessage> GetRecipeForSwap(const Ptr<Tile>& tile1, const Ptr<Tile>& tile2) {
    const auto item = New<RecipeItemMessage>();
    item->specialSwapType = SpecialSwapFactory::SwapSpecialEffectForTiles(tile1, tile2);
    return item;
}

bool UsesUpBlastersAndBombs(SpecialSwapType type) {
    using enum SpecialSwapType;
    // Both ranges rest on the declaration order of SpecialSwapType. Moving an enumerator, or
    // adding one between the bounds, changes the answer here.
    return (type >= TwoLineBlasters && type <= TwoCrossBlasters) ||
           (type >= RowBlasterPlusDiagonalBlaster && type <= BombOrBlasterPlusRocket);
}

// Tells whether a combination consumes a special. Destroyers and painters are consumed by every
// combination, blasters and bombs by those in the ranges above, and a rocket by just two. For
// RocketPlusTypeDestroyer, for example, both partners answer true.
bool IsUsedUpBy(SpecialTileType special, SpecialSwapType swapType) {
    using enum SpecialTileType;
    switch (special) {
    case RowBlaster:
    case ColumnBlaster:
    case CrossBlaster:
    case DiagonalBlaster:
    case Bomb:
    case SquareBomb: return UsesUpBlastersAndBombs(swapType);
    case TypeDestroyer:
    case TypePainter: return true;
    case Rocket:
        return swapType == SpecialSwapType::SpecialPlusTypePainter ||
               swapType == SpecialSwapType::RocketPlusTypeDestroyer;
    default: return false;
    }
}

/// Answers the tile's special type, or None.
SpecialTileType SetShouldNotApply(const Tile& tile, SpecialSwapType swapType) {
    const auto special = tile.PropertyForType<TilePropertySpecial>();
    if (!special) {
        return SpecialTileType::None;
    }
    if (IsUsedUpBy(special->SpecialType(), swapType)) {
        special->specialTile->shouldNotApply = true;
    }
    return special->SpecialType();
}

} // namespace

Signal<SpecialSwapType>& BoardStateSpecialSwap::OnSpecialSwap() {
    return *specialSwapMade;
}

void BoardStateSpecialSwap::EnterState() {
    BoardLevelState& state = State();
    // Held from before Apply, so that the recipe position and the flags below concern the two
    // swapped tiles, whatever the slots hold by then.
    const Ptr<Tile> tile1 = state.slot1Swapped->GetTile();
    const Ptr<Tile> tile2 = state.slot2Swapped->GetTile();
    const Ptr<ISpecialSwap> combination = state.specialSwap;
    const SpecialSwapType type = combination->Type();
    OnSpecialSwap().Invoke(type);
    PlayActivationSound(type);

    const Ptr<Match> match = combination->Apply(Controller());
    IncludeSwappedSlots(match, type);
    state.matches.push_back(match);
    if (const Ptr<Goal> goal = LevelGame().GetGoal(); goal && PuzzleConfig::IsMocha()) {
        LevelGoals::OfLevel().AddFlyingRecipeAmount(*goal, GetRecipeForSwap(tile1, tile2), tile1->WorldPosition(),
                                                    match->RemovalDelay());
    }
    state.specialSwap = nullptr;

    // Flagged only after Apply has run. The types are picked up in the same pass for
    // OnSpecialSwapMade, with None for a tile that has no special.
    const SpecialTileType type1 = SetShouldNotApply(*tile1, type);
    const SpecialTileType type2 = SetShouldNotApply(*tile2, type);
    Controller().UpdateGameWithMoveMade();
    LevelFlow::Current().OnMoveMade();
    LevelFlow::Current().OnSpecialSwapMade(type1, type2);
}

void BoardStateSpecialSwap::UpdateState() {
    if (!HasBlockingAnimations()) {
        TransitionToState(BoardStateName::Matching);
    }
}

void BoardStateSpecialSwap::IncludeSwappedSlots(const Ptr<Match>& match, SpecialSwapType type) const {
    const SlotList swapped{State().slot1Swapped, State().slot2Swapped};
    // Arctic rules list the two slots as affected properties instead of adding them to the match's
    // slots, and skip the adjacent tiles and the activation details.
    if (PuzzleConfig::IsArctic()) {
        for (const Ref<Slot>& slot : swapped) {
            match->affectedProperties[slot] = {{}, slot->TileProperty<ITileProperty>()};
        }
        return;
    }
    // Inserted first, so the swapped slots already belong to the match when its adjacent tiles are
    // added.
    match->Slots.insert(swapped.begin(), swapped.end());
    Board().AddAdjacentTilesToBlast(match);
    if (const Ptr<SpecialTileActivation>& activation = match->activatingSpecial) {
        activation->specialSwapType = type;
        // An origin chosen by the combination is kept. Otherwise the second swapped slot serves as
        // the origin.
        if (!activation->origin) {
            activation->origin = swapped.back();
        }
    }
}

REGISTER_BOARD_STATE(SpecialSwap);

} // namespace velmora
