/*
 * Decides when the player may move and keeps the level's move counts. UpdateMovesMade does a
 * turn's bookkeeping: BeginTurn clears the per-turn state, PuzzleGame makes the move, listeners
 * are told, and the low-moves warning follows if the count calls for it. The counts live in
 * BoardLevelState, while tutorial and validity questions are passed on to PuzzleGame.
 */
#include "puzzle/control/GameController.h"

#include "app/control/VoiceoverManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"
#include "services/ads/InterstitialManager.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr int kLowMoves = 5;

// The flags and slot lists describe a single turn and are cleared, while the three
// numMovesSinceLast counters span turns and go up by one. A new per-turn flag has to be reset
// here, or it carries over into the next move.
void BeginTurn(BoardLevelState& state) {
    state.plasticsRemovedThisTurn = 0;
    state.hasRefreshedSpiders = false;
    state.hasRefreshedChangers = false;
    state.hasRefreshedCannons = false;
    state.hasRefreshedRotatingBlasters = false;
    state.hasRefreshedTogglingBreakables = false;
    state.hasRefreshedConveyorBelts = false;
    state.removedSpreadableThisTurn = false;
    state.removedSpreadablePlusThisTurn = false;
    state.reshuffledThisTurn = false;
    state.reshuffleCascaded = false;
    state.repairingBreakablesDamagedThisTurn.clear();
    state.dropIngredientCollectionSlots.clear();
    ++state.numMovesSinceLastSpiderDrop;
    ++state.numMovesSinceLastIngredientDrop;
    ++state.numMovesSinceLastChocolate;
}

} // namespace

// Delayed damage or matches still waiting block a move, as does a boost waiting for its slot. The
// VIP tutorial test reads the puzzle screen, so a screen has to be presented by the time the
// earlier tests pass.
bool GameController::CanCurrentlyMakeMoves() {
    return IsPlaying() && !IsBoostSlotSelectionPending() && _game->CanCurrentlyMakeMoves() && MovesLeft() != 0 &&
           !_goals->ReachedGoal() && !_puzzleViewController->IsVIPTutorialActive() &&
           State().DelayedDamageSlots.IsEmpty() && State().DelayedMatchTiles.IsEmpty();
}

bool GameController::IsBoostSlotSelectionPending() {
    return BoostController::Instance().WaitingForTouchSelection(Board()) ||
           (_puzzleViewController && _puzzleViewController->WaitingForTouchSelection(Board()));
}

void GameController::UpdateMovesMade() {
    BeginTurn(State());
    _game->MakeMove();
    TriggerPuzzleGameUpdated();
    // The count is read after MakeMove and has to be exactly 5: 6 or 4 gives no warning. If added
    // moves bring it back to 5 later, the sound and voice play again, but the popup does not,
    // since showOnce is true.
    if (MovesLeft() != kLowMoves || _goals->ReachedGoal()) {
        return;
    }
    if (!PuzzleConfig::Suppress5MovesWarning()) {
        AudioController::Instance().PlaySFX("sound/sfx/sfx_resources_low/sfx_resources_low.wav");
        VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::FiveMove);
        ShowFlavorTextPopup("puzzle_ui/Dialogs/EndGameTextFiveMoves", true);
    }
    // Requested at five moves even where the warning is suppressed.
    InterstitialManager::Instance().Request();
}

void GameController::SetMovesLeftForDebugging(int moves) {
    // The exchange stores the new count and returns the old one, so made plus left stays the same:
    // going from 12 left to 5 adds 7 to movesMade, and going from 3 to 5 takes 2 off.
    State().movesMade += std::exchange(State().movesLeft, moves) - moves;
    if (_puzzleViewController && _puzzleViewController->GetPuzzleView()) {
        _puzzleViewController->GetPuzzleView()->SetMoves(moves);
    }
    TriggerPuzzleGameUpdated();
}

bool GameController::IsSuperRainbowActive() const {
    return State().superRainbowActive;
}

int GameController::MovesLeft() const {
    return State().movesLeft;
}

void GameController::AddMovesToGame(int amount) {
    AudioController::Instance().PlaySFX("sound/sfx/sfx_plus_5move/sfx_plus_5move.wav");
    State().movesLeft += amount;
    TriggerPuzzleGameUpdated();
}

void GameController::Lose() {
    State().movesLeft = -1;
}

void GameController::UseAllMoves() {
    // The moves left are booked as made: with 8 left and none made, movesMade becomes 8, and
    // OutcomeOf no longer takes the level for an EarlyExit.
    SetMovesLeftForDebugging(0);
}

void GameController::LowMoves() {
    SetMovesLeftForDebugging(kLowMoves);
}

bool GameController::CanStillMakeMoves() const {
    return _game->CanStillMakeMoves();
}

int GameController::MovesLeftAtWin() const {
    return State().movesLeftAtWin;
}

bool GameController::GameIsImpossible() const {
    return _game->impossibleGame;
}

void GameController::SetGameIsImpossible(bool impossible) {
    _game->impossibleGame = impossible;
}

void GameController::AddMatchToBoardState(const Ptr<Match>& match) {
    State().matches.push_back(match);
}

void GameController::AddInfiniteEnergyBoostScore(int score) {
    State().infiniteEnergyBoostScore += score;
    TriggerPuzzleGameUpdated();
}

void GameController::IncrementTypeDestroyerUsed(int count) {
    State().typeDestroyersUsed += count;
    TriggerPuzzleGameUpdated();
}

bool GameController::InTutorial() const {
    return _game->InTutorial();
}

bool GameController::ValidTap(const Ref<Slot>& slot) const {
    return _game->ValidTap(slot);
}

bool GameController::ValidMove(const SlotList& slotsSwapped) const {
    return _game->ValidMove(slotsSwapped);
}

bool GameController::CanCreateSpecialTile(SpecialTileType type) const {
    return _game->CanCreateSpecialTileType(type);
}

bool GameController::ValidBoostSlotSelectedForTutorial(const Ref<Slot>& slot) const {
    return _game->ValidBoostSlotSelectedForTutorial(slot);
}

std::map<TilePropertyType, int> GameController::AdditionToBoardLimits() const {
    const int limit = Puzzle()->splitterAttributes->maxPotentialPieces;
    if (limit <= 0) {
        return {};
    }
    // A limit of 10 with 7 potential splitters on the board leaves room for 3; with 12 on the
    // board the difference of -2 becomes 0.
    const int room = limit - TilePropertySplitter::GetPotentialSplittersOnBoard(Board());
    return {{TilePropertyType::Splitter, std::max(0, room)}};
}

} // namespace velmora
