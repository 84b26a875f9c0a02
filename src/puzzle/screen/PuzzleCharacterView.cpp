/*
 * Drives the character's animator from the game's signals. Flags for a win, a loss, a continued
 * game and a running large match decide which signals may still change the low-moves pose. A large
 * match suspends that pose until its animation state reports its exit, and then the moves are
 * checked again. The signals are followed only while the view is enabled, so enabling it also
 * catches up with a level already loaded.
 */
#include "puzzle/screen/PuzzleCharacterView.h"

#include "app/control/ApplicationController.h"
#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "puzzle/boosts/BoostsViewController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/states/input/BoardStateSpecialSwap.h"
#include "puzzle/states/removal/BoardStateMatching.h"
#include "puzzle/tutorial/Tutorial.h"

namespace velmora {
namespace {

constexpr const char* kAnimatorBoolDimmedIdle = "DimmedIdle";
constexpr const char* kAnimatorBoolLowMoves = "LowMoves";
constexpr const char* kAnimatorBoolLevelLose = "LevelLose";
constexpr const char* kAnimatorTriggerLevelEnter = "LevelEnter";
constexpr const char* kAnimatorTriggerLargeMatch = "LargeMatch";
constexpr const char* kAnimatorTriggerLevelWin = "LevelWin";
constexpr int kLargeMatchConsecutiveMatchesThreshold = 6;
constexpr int kLowMovesThreshold = 5;
constexpr int kLowMovesAfterContinueThreshold = 3;

constexpr std::array kLargeSwaps{
    SpecialSwapType::TwoTypeDestroyers,
    SpecialSwapType::BombOrBlasterPlusTypeDestroyer,
    SpecialSwapType::BombPlusTypeDestroyer,
    SpecialSwapType::BlasterPlusTypeDestroyer,
    SpecialSwapType::TwoBombs,
    SpecialSwapType::TwoSquareBombs,
    SpecialSwapType::RocketPlusTypeDestroyer,
    SpecialSwapType::TypeDestroyerPlusTypePainter,
};

// Shared by all views and the state behaviour below, so it carries no hint of which animator left
// the state.
Global<Signal<>> largeMatchStateExit;

} // namespace

void PuzzleCharacterView::OnEnable() {
    Reset();
    Listen(true);
    // The signals that announced this level may have passed while the view was disabled.
    if (GameController::IsInstantiated() && GameController::Instance().Puzzle()) {
        CheckLowMoves();
        _animator->SetBool(kAnimatorBoolDimmedIdle, GameController::Instance().Moves().InTutorial());
    }
}

void PuzzleCharacterView::OnDisable() {
    Listen(false);
}

void PuzzleCharacterView::Listen(bool listening) {
    using Self = PuzzleCharacterView;
    // One list serves for both subscribing and unsubscribing, so a signal added here is also
    // released on disable.
    const auto follow = [&](auto& signal, auto handler) {
        listening ? signal += Bind(this, handler) : signal -= Bind(this, handler);
    };
    follow(ApplicationController::OnApplicationWillEnterGame(), &Self::OnWillEnterGame);
    follow(LevelScreens::LevelStartShown(), &Self::OnWillEnterGame);
    follow(GameController::OnGameControllerPuzzleGameUpdated(), &Self::CheckLowMoves);
    follow(GameController::OnGameStart(), &Self::OnGameStart);
    follow(GameController::OnLevelComplete(), &Self::OnLevelComplete);
    follow(GameController::OnGameContinue(), &Self::OnGameContinue);
    follow(Tutorial::OnTutorialStart(), &Self::OnTutorialStart);
    follow(Tutorial::OnTutorialFinish(), &Self::OnTutorialFinish);
    follow(BoostsViewController::OnBoostSelected(), &Self::OnBoostSelected);
    follow(BoardStateMatching::OnConsecutiveMatch(), &Self::OnConsecutiveMatch);
    follow(BoardStateSpecialSwap::OnSpecialSwap(), &Self::OnSpecialSwap);
    follow(*largeMatchStateExit, &Self::OnLargeMatchStateExit);
}

void PuzzleCharacterView::Reset() {
    _hasContinuedGame = false;
    _hasWonGame = false;
    _hasLostGame = false;
    // The triggers are cleared along with the bools, so that none set earlier carries over into
    // the new level.
    for (const char* parameter : {kAnimatorBoolDimmedIdle, kAnimatorBoolLowMoves, kAnimatorBoolLevelLose,
                                  kAnimatorTriggerLevelEnter, kAnimatorTriggerLargeMatch, kAnimatorTriggerLevelWin}) {
        _animator->SetBool(parameter, false);
    }
}

void PuzzleCharacterView::CheckLowMoves() {
    // Whatever blocks the check here must call it again when it ends, as `OnGameContinue` and
    // `OnLargeMatchStateExit` do.
    if (_playingLargeMatch || _hasWonGame || _hasLostGame) {
        return;
    }
    // With 4 moves left the pose is on in a first run, but off once the game was continued.
    const int threshold = _hasContinuedGame ? kLowMovesAfterContinueThreshold : kLowMovesThreshold;
    _animator->SetBool(kAnimatorBoolLowMoves, GameController::Instance().Moves().MovesLeft() <= threshold);
}

void PuzzleCharacterView::PlayLargeMatch() {
    if (_hasWonGame) {
        return;
    }
    // Set before the pose is dropped, so that game updates during the animation do not switch it
    // back on.
    _playingLargeMatch = true;
    _animator->SetBool(kAnimatorBoolLowMoves, false);
    _animator->SetTrigger(kAnimatorTriggerLargeMatch);
}

void PuzzleCharacterView::OnWillEnterGame(Ptr<PuzzleMessage> /*puzzle*/) {
    Reset();
}

void PuzzleCharacterView::OnGameStart() {
    _animator->SetTrigger(kAnimatorTriggerLevelEnter);
}

void PuzzleCharacterView::OnTutorialStart() {
    _animator->SetBool(kAnimatorBoolDimmedIdle, true);
}

void PuzzleCharacterView::OnTutorialFinish() {
    _animator->SetBool(kAnimatorBoolDimmedIdle, false);
}

void PuzzleCharacterView::OnBoostSelected(bool toggleOn) {
    // Putting a boost away does not brighten the character while a tutorial is still running.
    const bool dimmed = toggleOn || GameController::Instance().Moves().InTutorial();
    _animator->SetBool(kAnimatorBoolDimmedIdle, dimmed);
    if (!dimmed) {
        CheckLowMoves();
    }
}

void PuzzleCharacterView::OnConsecutiveMatch(int consecutiveMatches) {
    if (consecutiveMatches >= kLargeMatchConsecutiveMatchesThreshold) {
        PlayLargeMatch();
    }
}

void PuzzleCharacterView::OnSpecialSwap(SpecialSwapType type) {
    if (ContainsItem(kLargeSwaps, type)) {
        PlayLargeMatch();
    }
}

void PuzzleCharacterView::OnLevelComplete(bool won) {
    (won ? _hasWonGame : _hasLostGame) = true;
    _animator->SetBool(kAnimatorBoolLowMoves, false);
    _animator->SetBool(won ? kAnimatorTriggerLevelWin : kAnimatorBoolLevelLose, true);
}

void PuzzleCharacterView::OnGameContinue() {
    // Both flags must change before the check: a loss would make it return early, and the
    // continued game selects the lower threshold.
    _hasLostGame = false;
    _hasContinuedGame = true;
    _animator->SetBool(kAnimatorBoolLevelLose, false);
    CheckLowMoves();
}

void PuzzleCharacterView::OnLargeMatchStateExit() {
    // Cleared first, or the check would return without restoring the pose.
    _playingLargeMatch = false;
    CheckLowMoves();
}

DESCRIBE(PuzzleCharacterView) {
    FIELD(_animator);
}

// Gives access to the signal that the views listen to, which is otherwise private to this source
// file.
Signal<>& PuzzleCharacterLargeMatchStateMachineBehaviour::OnLargeMatchStateExit() {
    return *largeMatchStateExit;
}

DESCRIBE(PuzzleCharacterLargeMatchStateMachineBehaviour) {}

} // namespace velmora
