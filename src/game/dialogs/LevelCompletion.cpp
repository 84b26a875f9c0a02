/*
 * Turns the end of a level into a win or a loss and hands the outcome to a new
 * `LevelCompletionViewController`. A win first changes the music and may announce a coin bonus;
 * both outcomes then share the same presentation step.
 */
#include "game/dialogs/LevelCompletion.h"

#include "core/events/Listeners.h"
#include "game/dialogs/LevelCompletionViewController.h"
#include "game/levels/BonusManager.h"
#include "game/levels/LevelCoinBonuses.h"
#include "game/levels/PuzzleManager.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleGame.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr float kIdleMusicDelay = 4.5f;

} // namespace

void LevelCompletion::DoLevelCompletion() {
    // Happens for a win and a loss alike; if the player gets more moves, `ReturnToPlay` in the
    // controller saves the puzzle again.
    PuzzleManager::Instance().DeleteSavedPuzzleFromCache();
    const Ptr<Goal> goal = _game.GetGoal();
    // A level without a goal counts as not won.
    goal && goal->ReachedGoal() ? WinLevel() : ShowLevelCompletionUI(false);
}

void LevelCompletion::WinLevel() {
    AudioController& audio = AudioController::Instance();
    audio.StopBGMusic();
    audio.PlayBGMusic(BG_LEVEL_WIN);
    // The idle track is due 4.5 seconds after the win track is started.
    audio.PlayDelayedBGMusic("sound/bg_music/bg_level_win_idle/bg_level_win_idle.wav", kIdleMusicDelay);
    if (LevelCoinBonuses::Of(_game.puzzle, true)) {
        Raise(CoinBonusLevelWon{_game.puzzle});
    }
    ShowLevelCompletionUI(true);
}

void LevelCompletion::ShowLevelCompletionUI(bool won) {
    const auto controller = New<LevelCompletionViewController>();
    controller->puzzle = _game.puzzle;
    controller->levelWon = won;
    // The order matters: the first value is the basic reward, the second the bonus for moves left.
    std::tie(controller->basicReward, controller->moveBonus) =
        BonusManager::GetRewardCoinsForLevelWinUI(*_game.puzzle, LevelMoves::OfLevel().MovesLeftAtWin());
    controller->gemReward = BonusManager::GetGemReward(*_game.puzzle);
    controller->impossibleGame = _game.impossibleGame;
    controller->goal = _game.GetGoal();
    LevelCompletionViewController::Present(controller);
}

} // namespace velmora
