#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Animator;
class BackgroundController;
class Camera;
class GameFlow;
class LevelAnimations;
class LevelGoals;
class LevelMoves;
class LevelPickups;
class PuzzleGame;
class PuzzleViewController;
class RectTransform;
class TargetPriorities;

/// Runs the level in the game scene: sets it up, moves the game flow and counts moves, and owns the parts of the
/// running level (its goal, its moves, its board animations, its pickups and its targets' priorities). It is how the
/// rest of the game reaches the puzzle.
class GameController : public Component {
    DESCRIBED(GameController, Component)

public:
    GameController();
    ~GameController() override;

    /// Throws when there is no game scene.
    static GameController& Instance();
    static bool IsInstantiated();

    /// Moves, goal or counters have changed.
    static Signal<>& OnGameControllerPuzzleGameUpdated();
    /// The puzzle that is already on screen was set up again.
    static Signal<>& OnGameControllerInitialized();
    static Signal<bool>& OnSetGrayScreenOverlayActive();
    static Signal<>& OnGameStart();
    /// Carries whether the goal was reached.
    static Signal<bool>& OnLevelComplete();
    /// In automatic play, once for each game that ends, in place of the win or lose screens; carries whether it was
    /// won.
    static Signal<bool>& OnAutoPlayGameCompleted();
    static Signal<>& OnGameContinue();
    static void TriggerPuzzleGameUpdated();
    static void TrigglePuzzleGameInitialized();

    /// Where shakes put the camera back.
    Vec3 MainCameraDefaultPosition{};
    bool ReshuffleRequested = false;

    PuzzleGame& Game() const { return *_game; }
    BoardController& GetBoardController() const { return *_boardController; }
    PuzzleBoard& Board() const;
    BoardLevelState& State() const;
    Ptr<PuzzleMessage> Puzzle() const;
    /// Absent until a level is presented.
    Ptr<PuzzleViewController> GetPuzzleViewController() const { return _puzzleViewController; }
    Ref<BackgroundController> GetBackgroundController() const { return _backgroundController; }
    Ref<Camera> MainCamera();

    /// An empty image path means that the level collects no tickets.
    void SetupForLevel(const Ptr<PuzzleMessage>& puzzle, const std::string& ticketImagePath = {},
                       float ticketProbability = 0, TileColor collectColor = TileColor::None);
    void SetupBackgroundForPuzzle(const Ptr<PuzzleMessage>& puzzle);
    /// Shows or hides the whole puzzle scene.
    void SetActive(bool value);
    void LoadingCompleted();
    void UnloadAssets();
    void SetBoardEnabled(bool enabled);
    void OnDeviceOrientationChanged();
    void EnsureHomeCameraIsDisabled();

    /// The level's course: starting, pausing, continuing, losing, leaving and the state it is in.
    GameFlow& Flow() const { return *_flow; }
    void WinGame();
    void EndGameImmediately();
    void ShowLevelStart(const Ptr<PuzzleMessage>& puzzle = nullptr);
    void ShowLevelCompletion();
    void UpdateUserAfterGame(bool won, bool earlyExit);

    bool BoardIsIdle() const;
    bool BoardIsFalling() const;
    bool GameIsImpossible() const;
    void SetGameIsImpossible(bool impossible);
    bool IsSuperRainbowActive() const;

    void AddMatchToBoardState(const Ptr<Match>& match);
    void AddInfiniteEnergyBoostScore(int score);
    void IncrementTypeDestroyerUsed(int count);

    /// The level's moves: whether the player may move, the taps and swaps it takes, and the moves that are left.
    LevelMoves& Moves() const { return *_moves; }

    /// The level's goal: what is left of it, what counts towards it and the items that fly to it.
    LevelGoals& Goals() const { return *_goals; }

    /// What the level lets the player pick up besides its goal.
    LevelPickups& Pickups() const { return *_pickups; }

    /// How the level's fireworks, rockets and zaps choose their targets.
    const TargetPriorities& Priorities() const { return *_priorities; }

    /// The running board animations, which the board states wait for.
    LevelAnimations& Animations() const { return *_animations; }
    void AddFloatingMatchScoreTextForColored(const SlotSet& slots, float delay);
    void AddFloatingMatchScoreTextForType(const SlotSet& slots, float delay, TilePropertyType type);

    void ShowFlavorTextPopup(const std::string& templateName, bool showOnce);
    bool HasShownFlavorTextPopup(const std::string& templateName) const {
        return _endGameTextShown.contains(templateName);
    }
    static void SetGrayScreenOverlayActive(bool active);
    static void PlayPuzzleMusic(float delay, bool resume);
    static void PlayMainMusic(float delay);

    /// For the debug controls.
    std::map<TilePropertyType, int> AdditionToBoardLimits() const;

private:
    friend class GameFlow;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void CreateBackgroundCamera();
    void UpdateUserForGameStart(const Ptr<PuzzleMessage>& puzzle);
    void PresentPuzzleScreen(int puzzleId);
    Routine ShowGameStartSliderView();

    Ref<Animator> _animator;
    Ref<BoardController> _boardController;
    Ref<BackgroundController> _backgroundController;
    Ref<PuzzleGame> _game;
    Ptr<PuzzleViewController> _puzzleViewController;
    /// The puzzle whose screen is presented.
    std::optional<int> _currentPuzzleID;
    Ref<Camera> _mainCamera;
    Ref<GameObject> _boardRootObject;

    std::set<std::string> _endGameTextShown;
    std::unique_ptr<LevelAnimations> _animations;
    std::unique_ptr<LevelGoals> _goals;
    std::unique_ptr<LevelMoves> _moves;
    std::unique_ptr<GameFlow> _flow;
    std::unique_ptr<LevelPickups> _pickups;
    std::unique_ptr<TargetPriorities> _priorities;
};

} // namespace velmora
