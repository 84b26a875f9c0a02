/*
 * Takes a level from its message to the start of play. SetupForLevel holds the flow in its entry
 * state while the board, the game and the screen are prepared, then starts it. LoadingCompleted
 * launches a coroutine that waits for a goal and brings the level in, so it has to come after
 * SetupForLevel, which provides the screen and the puzzle used there. A new game is also booked
 * for the player; a resumed or automatic one is not.
 */
#include "puzzle/control/GameController.h"

#include "app/control/ApplicationController.h"
#include "app/control/VoiceoverManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/BackgroundController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelPickups.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/ads/InterstitialManager.h"
#include "services/audio/AudioController.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

constexpr float kStartPresentationDelay = 0.25f;
constexpr float kMissingGoalPatience = 5;
constexpr float kTutorialVoiceDelay = 1.5f;
constexpr float kMusicDelayWithoutSlider = 1;

/// Empty for the usual background.
std::string BackgroundOverride(const PuzzleMessage& puzzle) {
    // Garden mode wins over any background that the level's features ask for.
    if (PuzzleConfig::IsGarden()) {
        return "puzzle/game_screen/WUJ_Gameboard_background";
    }
    return LevelFeatures::Background(puzzle);
}

void PlayLevelStartSound(bool isTutorial) {
    if (isTutorial) {
        GameController::PlayPuzzleMusic(0, false);
        VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::PuzzleStart, "", kTutorialVoiceDelay);
        return;
    }
    // The music stays off from here; for a resumed level ShowGameStartSliderView starts it.
    AudioController::Instance().StopBGMusic();
    if (!AppConfig::DEBUG_EDITOR_MODE()) {
        AudioController::Instance().PlaySFX("sound/sfx/sfx_level_start/sfx_level_start.wav");
    }
}

void AddCrashMetadata(const PuzzleMessage& puzzle) {
    Breadcrumbs::AddMetadata("user", "Puzzle Schedule ID", puzzle.PuzzleScheduleId());
    Breadcrumbs::AddMetadata("user", "Puzzle Set ID", puzzle.PuzzleSetId());
    Breadcrumbs::AddMetadata("user", "Puzzle Ruleset", puzzle.ruleset);
    Breadcrumbs::AddMetadata("user", "Level", PlayerLevel());
}

} // namespace

void GameController::SetupBackgroundForPuzzle(const Ptr<PuzzleMessage>& puzzle) {
    if (_backgroundController) {
        _backgroundController->Setup(BackgroundOverride(*puzzle));
        _backgroundController->FitBackground();
    }
}

void GameController::OnDeviceOrientationChanged() {
    if (_backgroundController) {
        _backgroundController->FitBackground();
    }
}

void GameController::SetupForLevel(const Ptr<PuzzleMessage>& puzzle, const std::string& ticketImagePath,
                                   float ticketProbability, TileColor collectColor) {
    _pickups->SetUp(ticketImagePath, ticketProbability, collectColor);
    ReshuffleRequested = false;
    // The flow stays paused until StartGame below, so it does not count as playing while the board
    // is replaced.
    _flow->JumpToEntryState();
    // Before the new board exists, so that an animation that tidies up after itself meets its own.
    _animations->Clear();

    // The board comes before the game, since _game->SetupForLevel is given the board that is set
    // up here.
    _boardController->SetupForLevel(puzzle);
    // Lets popups that show once per level appear again in this one.
    _endGameTextShown.clear();
    _game->SetupForLevel(puzzle, Board());
    if (PuzzleConfig::IsCollapse()) {
        _boardController->RecomputeSymbols();
    }
    // Resuming bypasses UpdateUserForGameStart, so gamesPlayed is not raised again and the start
    // hooks do not run.
    if (puzzle->savedState) {
        LevelFlow::Current().ResumeGame(puzzle);
    } else if (!PuzzleConfig::IsAutoPlay()) {
        // As at its end, a game that the level runner plays is the tool's: it costs the player no life.
        UpdateUserForGameStart(puzzle);
    }
    PresentPuzzleScreen(puzzle->id);
    PlayLevelStartSound(_game->IsTutorialLevel());
    AddCrashMetadata(*puzzle);
    _flow->StartGame();
    if (PuzzleConfig::IsFastBoardStateMachine()) {
        _boardController->StartFastBoardStateMachine();
    }
}

void GameController::UpdateUserForGameStart(const Ptr<PuzzleMessage>& puzzle) {
    LevelFlow::Current().StartGame(puzzle);
    LevelHooks::Started({puzzle, State()});
    // Without a latest expansion the game is not counted towards any room.
    if (const Ptr<UserExpansionMessage> room = UserRooms().LatestExpansion()) {
        ++room->gamesPlayed;
    }
    InterstitialManager::Instance().Request();
    // The life is on disk before the level can be saved to resume, so that a kill never gives it back.
    GameState::Instance().SaveSync();
}

void GameController::PresentPuzzleScreen(int puzzleId) {
    // The exchange stores the new id and returns the previous one, which is empty before the first
    // level and so equals no id. Setting up puzzle 12 after 12 keeps the screen and just signals
    // listeners; 13 after 12 builds a new screen.
    if (std::exchange(_currentPuzzleID, puzzleId) == puzzleId) {
        TrigglePuzzleGameInitialized();
        TriggerPuzzleGameUpdated();
        return;
    }
    _puzzleViewController = New<PuzzleViewController>();
    _puzzleViewController->game = _game;
    _puzzleViewController->Present();
}

void GameController::LoadingCompleted() {
    Log::Info("GameController: LoadingCompleted()");
    StartCoroutine(ShowGameStartSliderView());
}

Routine GameController::ShowGameStartSliderView() {
    co_yield WaitForSeconds(kStartPresentationDelay);
    if (!_game->GetGoal()) {
        // Waits the full 5 seconds without looking in between, so a goal that arrives after 1
        // second is still noticed only about 5.25 seconds after the coroutine began.
        co_yield WaitForSeconds(kMissingGoalPatience);
    }
    // With still no goal the level goes home, and OnGameStart is not sent.
    if (!_game->GetGoal()) {
        ApplicationController::Instance().TransitionToHome(0);
        co_return;
    }
    // Tutorials and resumed levels skip the start slider, so the music and the enter animation are
    // started here instead.
    if (_game->IsTutorialLevel() || _game->puzzle->savedState) {
        PlayPuzzleMusic(kMusicDelayWithoutSlider, false);
        _puzzleViewController->PlayEnterAnimation();
    } else {
        LevelScreens::Current().ShowStartSlider(_game->puzzle);
    }
    OnGameStart().Invoke();
}

} // namespace velmora
