/*
 * Decides whether the player may act now, and keeps the count of moves with its turn bookkeeping.
 * A move passes through UpdateMovesMade, which resets the per-turn state, hands the move to the
 * game object, announces the update and then looks at what is left. The counts live in the
 * controller's state, while questions about tutorials, taps and swaps are forwarded to the game
 * object.
 */
#include "puzzle/control/LevelMoves.h"

#include "app/control/VoiceoverManager.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/ads/InterstitialManager.h"
#include "services/audio/AudioController.h"

#include <utility>

namespace velmora {

namespace {

constexpr int kLowMoves = 5;

// Clears what is tracked within a single turn, so that flags and lists from the previous move do
// not carry over. The three counters at the end span turns and are therefore raised by one instead
// of cleared.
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

// Every condition must hold at once. Even with moves left, input is refused while a boost waits
// for its slot, once the goal is reached, or while delayed damage or delayed matches are still
// queued.
bool LevelMoves::CanCurrentlyMakeMoves() {
    return Owner().Flow().IsPlaying() && !IsBoostSlotSelectionPending() && Owner().Game().CanCurrentlyMakeMoves() &&
           MovesLeft() != 0 && !Owner().Goals().ReachedGoal() &&
           !Owner().GetPuzzleViewController()->IsVIPTutorialActive() && Owner().State().DelayedDamageSlots.IsEmpty() &&
           Owner().State().DelayedMatchTiles.IsEmpty();
}

bool LevelMoves::IsBoostSlotSelectionPending() {
    const Ptr<PuzzleViewController> view = Owner().GetPuzzleViewController();
    // A boost can wait in either of two places, the boost controller or the screen. The screen may
    // be null, and then the controller's answer stands alone.
    return BoostController::Instance().WaitingForTouchSelection(Owner().Board()) ||
           (view && view->WaitingForTouchSelection(Owner().Board()));
}

void LevelMoves::UpdateMovesMade() {
    // The turn state is reset before MakeMove, so whatever the move records belongs to the new
    // turn; the other order would wipe it.
    BeginTurn(Owner().State());
    Owner().Game().MakeMove();
    GameController::TriggerPuzzleGameUpdated();
    // The test is for exactly five, so finishing a move with 4 or 3 left does not repeat the
    // warning. Reaching the goal also silences it.
    if (MovesLeft() != kLowMoves || Owner().Goals().ReachedGoal()) {
        return;
    }
    if (!PuzzleConfig::Suppress5MovesWarning()) {
        AudioController::Instance().PlaySFX("sound/sfx/sfx_resources_low/sfx_resources_low.wav");
        VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::FiveMove);
        Owner().ShowFlavorTextPopup("puzzle_ui/Dialogs/EndGameTextFiveMoves", true);
    }
    // This stands outside the suppression check, so the request goes out at five moves even when
    // the sound, voice and popup are turned off.
    InterstitialManager::Instance().Request();
}

void LevelMoves::SetMovesLeftForDebugging(int moves) {
    // Exchange returns the old count, so movesMade takes up the difference and the sum of both
    // stays the same. With 20 left and 10 made, setting 5 adds 15 and gives 25 made; raising the
    // count lowers movesMade in the same way.
    Owner().State().movesMade += std::exchange(Owner().State().movesLeft, moves) - moves;
    if (const Ptr<PuzzleViewController> view = Owner().GetPuzzleViewController(); view && view->GetPuzzleView()) {
        view->GetPuzzleView()->SetMoves(moves);
    }
    GameController::TriggerPuzzleGameUpdated();
}

int LevelMoves::MovesLeft() const {
    return Owner().State().movesLeft;
}

void LevelMoves::AddMovesToGame(int amount) {
    AudioController::Instance().PlaySFX("sound/sfx/sfx_plus_5move/sfx_plus_5move.wav");
    // Here movesMade is untouched, so the level's total grows by the amount, unlike in
    // SetMovesLeftForDebugging.
    Owner().State().movesLeft += amount;
    GameController::TriggerPuzzleGameUpdated();
}

void LevelMoves::Lose() {
    Owner().State().movesLeft = -1;
}

void LevelMoves::UseAllMoves() {
    SetMovesLeftForDebugging(0);
}

void LevelMoves::LowMoves() {
    SetMovesLeftForDebugging(kLowMoves);
}

bool LevelMoves::CanStillMakeMoves() const {
    return Owner().Game().CanStillMakeMoves();
}

int LevelMoves::MovesLeftAtWin() const {
    return Owner().State().movesLeftAtWin;
}

bool LevelMoves::InTutorial() const {
    return Owner().Game().InTutorial();
}

bool LevelMoves::ValidTap(const Ref<Slot>& slot) const {
    return Owner().Game().ValidTap(slot);
}

bool LevelMoves::ValidMove(const SlotList& slotsSwapped) const {
    return Owner().Game().ValidMove(slotsSwapped);
}

bool LevelMoves::CanCreateSpecialTile(SpecialTileType type) const {
    return Owner().Game().CanCreateSpecialTileType(type);
}

bool LevelMoves::ValidBoostSlotSelectedForTutorial(const Ref<Slot>& slot) const {
    return Owner().Game().ValidBoostSlotSelectedForTutorial(slot);
}

} // namespace velmora
