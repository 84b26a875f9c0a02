/*
 * Runs one swap from showing the exchange to accepting or undoing it. EnterState moves the tiles
 * at once and starts the clip; UpdateState waits until clip and tiles have come to rest, and
 * JudgeSwap decides on a later update. An accepted swap goes on to SpecialSwap or Matching, with
 * its slots handed back to the controller. A refused one is reversed and leads to
 * NextStateOnFailedSwap, which has to be set before that point.
 */
#include "puzzle/states/input/BoardStateSwapping.h"

#include "puzzle/animations/swaps/TileSwapBehaviours.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/swaps/SpecialSwapFactory.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tutorial/TutorialAction.h"

namespace velmora {

namespace {

constexpr const char* SFX_VALID_SWAP = "sound/sfx/sfx_swap_valid/sfx_swap_valid.wav";
constexpr const char* SFX_INVALID_SWAP = "sound/sfx/sfx_swap_invalid/sfx_swap_invalid.wav";
constexpr const char* HAPTIC_VALID_SWAP = "swap_valid";
constexpr const char* HAPTIC_INVALID_SWAP = "swap_invalid";
constexpr size_t kShortestMatch = 3;

bool HoldsSpecialThatSwappingFires(const Ref<Slot>& slot) {
    const auto special = slot->TileProperty<TilePropertySpecial>();
    // Garden rules except the type destroyer, so swapping one there needs a match or a combination
    // to be legal.
    return special && PuzzleConfig::IsCandy() &&
           !(PuzzleConfig::IsGarden() && special->SpecialType() == SpecialTileType::TypeDestroyer);
}

void MoveTileInto(const Ref<Slot>& slot, const Ptr<Tile>& tile, TileState state) {
    // Moving a tile into an empty slot leaves the slot it came from empty.
    if (!tile) {
        slot->SetTile(nullptr);
        return;
    }
    tile->AssignSlot(slot);
    tile->SetState(state);
    if (PuzzleConfig::IsCollapse()) {
        tile->Property()->UpdateSortOrder(slot);
    }
}

/// A piece still moving into its new slot is not free to match there yet. A pause stops the pieces on their way while
/// the swap's clip plays on, so the clip's end alone does not mean that they have landed.
bool IsOnItsWay(const Ref<Slot>& slot) {
    const Ptr<Tile> tile = slot->GetTile();
    return tile && tile->State() == TileState::Swapping && tile->tileBehaviour &&
           tile->tileBehaviour->IsActiveAndEnabled();
}

} // namespace

void BoardStateSwapping::EnterState() {
    _slot1 = State().slot1Swapped;
    _slot2 = State().slot2Swapped;
    if (!_slot1 || !_slot2) {
        TransitionToState(BoardStateName::Idle);
        return;
    }
    _swapAnimation = TileSwapAnimationBehaviour::Create(_slot1, _slot2);
    PlayBoardSound(SFX_VALID_SWAP, HAPTIC_VALID_SWAP);
    // The board changes before the clip has played, so JudgeSwap can look for matches with the
    // tiles already in their new slots.
    SwapTiles(false);
    // From here on _slot1 and _slot2 hold the pair. The controller gets it back only in
    // AcceptSwap, so a refused swap leaves no swapped slots behind.
    Controller().ClearSwappedSlots();
    _swapState = SwapState::SwappingTo;
}

void BoardStateSwapping::UpdateState() {
    switch (_swapState) {
    case SwapState::Idle: break;
    case SwapState::SwappingTo:
        // A missing animation counts as finished; then only the two tiles are waited for.
        if ((!_swapAnimation || _swapAnimation->State() == SwapAnimState::Idle) && !IsOnItsWay(_slot1) &&
            !IsOnItsWay(_slot2)) {
            _swapState = SwapState::CheckingSwap;
        }
        break;
    case SwapState::CheckingSwap: JudgeSwap(); break;
    // Lasts a single update. Nothing here waits for the tiles to glide back, so the next state can
    // begin while they still move.
    case SwapState::SwappingBack:
        _swapState = SwapState::Idle;
        TransitionToState(NextStateOnFailedSwap);
        break;
    }
}

void BoardStateSwapping::ExitState() {
    if (const auto animation = std::exchange(_swapAnimation, nullptr)) {
        animation->CleanUp();
    }
    for (const Ref<Slot>& slot : {std::exchange(_slot1, nullptr), std::exchange(_slot2, nullptr)}) {
        if (slot) {
            slot->UpdateColorChanger();
        }
    }
    TutorialAction::OnSwapMade();
}

void BoardStateSwapping::SwapTiles(bool swapBack) {
    const TileState state = swapBack && PuzzleConfig::IsCandy() ? TileState::SwappingBack : TileState::Swapping;
    // Both tiles are read before either is moved, since the first move puts tile1 where tile2 was.
    const Ptr<Tile> tile1 = _slot1->GetTile();
    const Ptr<Tile> tile2 = _slot2->GetTile();
    MoveTileInto(_slot2, tile1, state);
    MoveTileInto(_slot1, tile2, state);
}

void BoardStateSwapping::JudgeSwap() {
    // A combination takes precedence over an ordinary match. The move is not counted on this path,
    // because BoardStateSpecialSwap counts it on entry and it would otherwise count twice.
    const SpecialSwapType combination = _slot1->SwapSpecialEffectWithSlot(_slot2);
    if (combination != SpecialSwapType::None) {
        State().specialSwap = SpecialSwapFactory::MakeSpecialSwap(combination);
        // A combination type for which the factory makes no swap is refused like an illegal move.
        State().specialSwap ? AcceptSwap(BoardStateName::SpecialSwap) : RefuseSwap();
        return;
    }
    if (!CheckLegalSwap(_slot1, _slot2)) {
        RefuseSwap();
        return;
    }
    Controller().UpdateGameWithMoveMade();
    LevelFlow::Current().OnMoveMade();
    SetOffSwappedSpecial(_slot1, _slot2);
    SetOffSwappedSpecial(_slot2, _slot1);
    AcceptSwap(BoardStateName::Matching);
}

bool BoardStateSwapping::CheckLegalSwap(const Ref<Slot>& slot1, const Ref<Slot>& slot2) const {
    // One good slot is enough: a match of 3 at slot2 makes the swap legal even if slot1 finds only
    // 2.
    return std::ranges::any_of(SlotList{slot1, slot2}, [this](const Ref<Slot>& slot) {
        return Board().GetMatchFinder().FindMatchForSlot(slot)->Slots.size() >= kShortestMatch ||
               HoldsSpecialThatSwappingFires(slot);
    });
}

void BoardStateSwapping::SetOffSwappedSpecial(const Ref<Slot>& slot, const Ref<Slot>& otherSlot) {
    if (!HoldsSpecialThatSwappingFires(slot)) {
        return;
    }
    const auto match = New<Match>();
    match->Slots.insert(slot);
    if (PuzzleConfig::IsArctic()) {
        const auto special = slot->TileProperty<TilePropertySpecial>();
        match->affectedProperties[slot].tileProperty = special;
        // The tiles have already changed places, so otherSlot holds the swap partner. The
        // destroyer takes on that tile's colour, or None if the slot is empty.
        if (special->SpecialType() == SpecialTileType::TypeDestroyer) {
            special->SetColor(otherSlot->HasTile() ? otherSlot->GetTile()->GetColor() : TileColor::None);
        }
    }
    State().matches.push_back(match);
}

void BoardStateSwapping::AcceptSwap(BoardStateName nextState) {
    _swapState = SwapState::Idle;
    // The next state reads the pair from the level state, so it has to be set before the
    // transition.
    Controller().SetSwappedSlots(_slot1, _slot2);
    State().suggestedMatch = nullptr;
    TransitionToState(nextState);
}

void BoardStateSwapping::RefuseSwap() {
    // Exchanging the slots' contents a second time restores the board.
    SwapTiles(true);
    _swapState = SwapState::SwappingBack;
    if (_swapAnimation) {
        PlayBoardSound(SFX_INVALID_SWAP, HAPTIC_INVALID_SWAP);
        _swapAnimation->TriggerSwapBack();
    }
}

REGISTER_BOARD_STATE(Swapping);

} // namespace velmora
