/*
 * Rearranges the tiles of the reshufflable slots until the board offers something to do, then
 * hands over to Matching once they have stopped travelling. EnterState notes whether the reshuffle
 * was requested or forced by the board, and UpdateState passes through its stages over several
 * frames: the no-matches text, the wait for the clip, a single shuffle, the tiles' journey. Two
 * flags in the shared level state, reshuffledThisTurn and reshuffleCascaded, carry the outcome to
 * the idle state, which reads them to decide whether it may reshuffle again.
 */
#include "puzzle/states/falling/BoardStateReshuffling.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/animations/boosts/BoardAnimationReshuffle.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/states/falling/BoardRepair.h"

namespace velmora {

namespace {

constexpr const char* SFX_BOARD_SHUFFLE = "sound/sfx/sfx_board_shuffle/sfx_board_shuffle.wav";
constexpr const char* HAPTIC_BOARD_SHUFFLE = "board_shuffle";
constexpr int kFewestPiecesToAnnounce = 3;
constexpr float kNoMatchesSeconds = 1;
constexpr int kShuffleAttempts = 100;
constexpr float kAnimatedSpeedFactor = 2;

// Pairs by index, so the slots must be in the order in which the tiles were gathered. That is how
// the original list puts the old layout back after a failed shuffle.
void Arrange(const std::vector<Ptr<Tile>>& tiles, const SlotList& slots) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->AssignSlot(slots[i]);
    }
}

} // namespace

void BoardStateReshuffling::EnterState() {
    State().ignorePostSettleActions = true;
    ++State().reshuffleCount;
    _hasProcessedReshuffle = false;
    GameController& game = GameController::Instance();
    // Taking the request also clears it, so it causes one reshuffle. Counting the text as shown
    // makes a requested reshuffle skip it.
    _hasShownText = std::exchange(game.ReshuffleRequested, false);
    // A reshuffle that the board itself needs waits for no clip, least of all for one left from an earlier boost.
    _reshuffleAnimation = nullptr;
    if (_hasShownText) {
        _reshuffleAnimation = BoardAnimationReshuffle::Create();
        game.Animations().AddBlockingAnimation(_reshuffleAnimation);
    }
}

void BoardStateReshuffling::UpdateState() {
    if (!std::exchange(_hasShownText, true)) {
        if (!HasPiecesWorthAnnouncing()) {
            // The flag is set by now, so the next update goes on without the text.
            return;
        }
        _noMatchesDisplayTime = kNoMatchesSeconds;
        GameController::Instance().ShowFlavorTextPopup("puzzle_ui/Dialogs/EndGameTextNoMatches", false);
    }
    // A fresh state starts at 0, which passes this test and costs one frame. After the text, 1
    // second is counted down until the value is negative, where it stays until the next text.
    if (_noMatchesDisplayTime >= 0) {
        _noMatchesDisplayTime -= Time::DeltaTime();
        return;
    }
    if (_reshuffleAnimation && !_reshuffleAnimation->ReshuffleTriggered()) {
        return;
    }
    if (!std::exchange(_hasProcessedReshuffle, true)) {
        StartShuffle();
    }
    ForgetArrivedTiles();
    // A failed shuffle leaves the list empty, so the state moves on in the same update.
    if (_tilesToShuffle.empty()) {
        TransitionToState(BoardStateName::Matching);
    }
}

bool BoardStateReshuffling::HasPiecesWorthAnnouncing() const {
    return std::ranges::count_if(Board().SlotsWithTile(), [](const Ref<Slot>& slot) {
               return slot->Reshufflable() && slot->GetTile()->GetColor() != TileColor::None;
           }) >= kFewestPiecesToAnnounce;
}

void BoardStateReshuffling::StartShuffle() {
    PlayBoardSound(SFX_BOARD_SHUFFLE, HAPTIC_BOARD_SHUFFLE);
    if (PuzzleConfig::IsCollapse()) {
        Controller().ClearSymbols();
    }
    State().reshuffledThisTurn = true;
    // If the previous reshuffle kept a ready match, this one may not. After a failure the flag
    // stays false while reshuffledThisTurn is true, which stops the idle state from asking again
    // at once.
    const bool mayKeepReadyMatch = !std::exchange(State().reshuffleCascaded, false);
    if (!ReshuffleBoard(mayKeepReadyMatch)) {
        return;
    }
    for (const Ptr<Tile>& tile : _tilesToShuffle) {
        tile->SetState(TileState::Shuffling);
        tile->speed *= _reshuffleAnimation ? kAnimatedSpeedFactor : 1;
    }
    if (_reshuffleAnimation) {
        _reshuffleAnimation->MoveTilesToRotatingPlane(_tilesToShuffle);
    }
}

bool BoardStateReshuffling::ReshuffleBoard(bool mayKeepReadyMatch) {
    SlotList slots;
    std::vector<Ptr<Tile>> originalConfiguration;
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (slot->Reshufflable()) {
            slots.push_back(slot);
            originalConfiguration.push_back(slot->GetTile());
        }
    }
    _tilesToShuffle = originalConfiguration;
    for (int attempt = 0; attempt < kShuffleAttempts; ++attempt) {
        Shuffle(_tilesToShuffle);
        // The tiles are really put in their slots for each try, since the match finder examines
        // the board itself.
        Arrange(_tilesToShuffle, slots);
        bool keepsReadyMatch = false;
        if (IsArrangementPlayable(mayKeepReadyMatch, keepsReadyMatch)) {
            State().reshuffleCascaded = keepsReadyMatch;
            return true;
        }
    }

    _tilesToShuffle.clear();
    Arrange(originalConfiguration, slots);
    for (const Ptr<Tile>& tile : originalConfiguration) {
        tile->SetState(TileState::Idle);
    }
    // In the Candy family a special is a move in itself.
    if (!PuzzleConfig::IsCandy() || Board().GetPropertyTypeCount(TilePropertyType::Special) == 0) {
        TryToAddMatch(slots, Board());
    }
    return false;
}

bool BoardStateReshuffling::IsArrangementPlayable(bool mayKeepReadyMatch, bool& keepsReadyMatch) const {
    MatchFinder& finder = Board().GetMatchFinder();
    // Looks at every slot with a tile, not just the shuffled ones, since a tile that stayed can
    // complete a match with one that moved.
    const bool hasReadyMatch = std::ranges::any_of(
        Board().SlotsWithTile(), [&](const Ref<Slot>& slot) { return !finder.FindMatchForSlot(slot)->Slots.empty(); });
    if (hasReadyMatch) {
        // The cascade of a ready match can leave a board without a move, which the idle state then reshuffles once
        // more, keeping no ready match that time.
        keepsReadyMatch = mayKeepReadyMatch && PuzzleConfig::AllowMatchesAfterReshuffle();
        return keepsReadyMatch;
    }
    return finder.FindSuggestedTiles() != nullptr;
}

void BoardStateReshuffling::ForgetArrivedTiles() {
    // The sort order is updated once per tile, because the tile leaves the list in the same pass.
    std::erase_if(_tilesToShuffle, [](const Ptr<Tile>& tile) {
        const bool hasArrived = tile->State() != TileState::Shuffling;
        if (hasArrived && PuzzleConfig::IsCollapse()) {
            tile->Property()->UpdateSortOrder(tile->GetSlot());
        }
        return hasArrived;
    });
}

REGISTER_BOARD_STATE(Reshuffling);

} // namespace velmora
