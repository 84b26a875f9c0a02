/*
 * Ties a level's scene together and gives the rest of the game one place to reach it. Awake
 * registers the instance and finds the board, background and camera by tag; SetActive then shows
 * or hides them as one. Rules for goals, moves, flow, pickups and targets sit in helpers that the
 * controller owns, and board data is fetched through the board controller. The signals are shared
 * statics, and the functions at the end forward to the registered instance.
 */
#include "puzzle/control/GameController.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BackgroundController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/GameStates.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelPickups.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/control/TargetPriorities.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {

namespace {

constexpr float kBackgroundCameraDepth = -1000;

// Kept outside the controller, so that listeners can connect to the signals while no instance
// exists.
struct Shared {
    Ref<GameController> instance;
    Signal<> puzzleGameUpdated;
    Signal<> initialized;
    Signal<bool> grayScreenOverlay;
    Signal<> gameStart;
    Signal<bool> levelComplete;
    Signal<bool> autoPlayGameCompleted;
    Signal<> gameContinue;
};

Global<Shared> shared;

// Answers null when no object carries the tag, so callers must allow for a scene without it.
template <class T>
Ref<T> FindTagged(std::string_view tag) {
    const Ref<GameObject> object = GameObject::FindWithTag(tag);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

// The helpers receive a controller that is still being built, so their constructors must not reach
// for its other helpers, which may not exist yet.
GameController::GameController()
    : _animations(std::make_unique<LevelAnimations>()),
      _goals(std::make_unique<LevelGoals>(*this)),
      _moves(std::make_unique<LevelMoves>(*this)),
      _flow(std::make_unique<GameFlow>(*this)),
      _pickups(std::make_unique<LevelPickups>(*this)),
      _priorities(std::make_unique<TargetPriorities>(*this)) {}

// Defined where the helper types are complete, as unique_ptr needs in order to delete them.
GameController::~GameController() = default;

// Dereferences without a check: before Awake has run there is no instance, which IsInstantiated
// can tell.
GameController& GameController::Instance() {
    return *shared->instance;
}

bool GameController::IsInstantiated() {
    return static_cast<bool>(shared->instance);
}

Signal<>& GameController::OnGameControllerPuzzleGameUpdated() {
    return shared->puzzleGameUpdated;
}

Signal<>& GameController::OnGameControllerInitialized() {
    return shared->initialized;
}

Signal<bool>& GameController::OnSetGrayScreenOverlayActive() {
    return shared->grayScreenOverlay;
}

Signal<>& GameController::OnGameStart() {
    return shared->gameStart;
}

Signal<bool>& GameController::OnLevelComplete() {
    return shared->levelComplete;
}

Signal<bool>& GameController::OnAutoPlayGameCompleted() {
    return shared->autoPlayGameCompleted;
}

Signal<>& GameController::OnGameContinue() {
    return shared->gameContinue;
}

void GameController::TriggerPuzzleGameUpdated() {
    shared->puzzleGameUpdated.Invoke();
}

void GameController::TrigglePuzzleGameInitialized() {
    shared->initialized.Invoke();
}

void GameController::Awake() {
    // Registered first, so that anything called during the rest of Awake can already use Instance.
    shared->instance = this;
    _mainCamera = FindTagged<Camera>("MainCamera");
    _boardController = FindTagged<BoardController>("BoardController");
    _backgroundController = FindTagged<BackgroundController>("BoardBackground");
    _boardRootObject = GameObject::FindWithTag("Board");
    _game = GetComponent<PuzzleGame>();
    _animator = GetComponent<Animator>();
    _animations->SetHome(GetTransform());
    if (_backgroundController) {
        _backgroundController->AddListener();
    }
    if (_mainCamera) {
        CreateBackgroundCamera();
    }
}

/// Blackens whatever the other cameras leave undrawn.
void GameController::CreateBackgroundCamera() {
    const auto camera = GameObject::Create("BackgroundCamera", _mainCamera->GetTransform())->AddComponent<Camera>();
    // An empty mask leaves the camera no objects to draw, and its very low depth makes it render
    // before the others, which then paint over its background.
    camera->cullingMask = 0;
    camera->depth = kBackgroundCameraDepth;
}

void GameController::OnEnable() {
    if (!_animator) {
        return;
    }
    // The animator's states cannot find the controller by themselves, so each gets a pointer to it
    // whenever the controller is enabled.
    for (const Ptr<GameStateBehaviour>& state : _animator->GetBehaviours<GameStateBehaviour>()) {
        state->Controller = this;
    }
}

void GameController::Update() {
    _animations->Step();
}

void GameController::OnDisable() {
    // Update stops while the controller is disabled, so animations left here would hang half done
    // until it is enabled again.
    _animations->Clear();
}

void GameController::SetActive(bool value) {
    // A hidden animator forgets its state without leaving it, which would keep the level's pace.
    if (!value && _flow->IsPlaying()) {
        // Has to come before the objects are hidden, while the animator can still change state.
        _flow->JumpToEntryState();
    }
    SetObjectActive(value);
    _backgroundController->SetObjectActive(value);
    _boardController->SetObjectActive(value);
    _boardRootObject->SetActive(value);
    Board().GetSlotFactory().SetActive(value);
    SetBoardEnabled(value);
    if (_mainCamera) {
        _mainCamera->SetEnabled(value);
        // Recorded on hiding as well as on showing, so it holds the camera's place at the latest
        // switch.
        MainCameraDefaultPosition = _mainCamera->GetTransform()->Position();
    }
    if (!value) {
        // Hiding ends the level as far as the controller is concerned: it forgets the puzzle's ID
        // and lets the screen play its exit.
        _currentPuzzleID.reset();
        if (_puzzleViewController) {
            _puzzleViewController->PlayExitAnimation();
        }
    }
    // Switched last, so that on showing, the game states start running only once the board and
    // camera are on.
    _animator->SetEnabled(value);
}

// Asked of the board controller on each call and not cached. State and Puzzle depend on the same
// link, so all three need the tagged board controller that Awake looks for.
PuzzleBoard& GameController::Board() const {
    return _boardController->Board();
}

BoardLevelState& GameController::State() const {
    return _boardController->State();
}

Ptr<PuzzleMessage> GameController::Puzzle() const {
    return Board().Puzzle();
}

Ref<Camera> GameController::MainCamera() {
    // Covers a scene where Awake found no tagged camera. The one found here is kept for later
    // calls, but gets no background camera, since only Awake creates that.
    if (!_mainCamera) {
        _mainCamera = Camera::Main();
    }
    return _mainCamera;
}

bool GameController::BoardIsIdle() const {
    return _boardController->IsIdle();
}

bool GameController::BoardIsFalling() const {
    return _boardController->IsFalling();
}

void GameController::SetBoardEnabled(bool enabled) {
    _boardController->SetTilesEnabled(enabled);
}

void GameController::UnloadAssets() {
    _boardController->Clear();
    if (_backgroundController) {
        _backgroundController->ReleasePicture();
    }
}

// This and the other OfLevel lookups go through Instance, so they may be called only while a
// controller is registered. The references point into that controller and must not be kept beyond
// its life.
LevelMoves& LevelMoves::OfLevel() {
    return GameController::Instance().Moves();
}

GameFlow& GameFlow::OfLevel() {
    return GameController::Instance().Flow();
}

LevelGoals& LevelGoals::OfLevel() {
    return GameController::Instance().Goals();
}

LevelPickups& LevelPickups::OfLevel() {
    return GameController::Instance().Pickups();
}

const TargetPriorities& TargetPriorities::OfLevel() {
    return GameController::Instance().Priorities();
}

LevelAnimations& LevelAnimations::OfLevel() {
    return GameController::Instance().Animations();
}

// The one function of this group that works without a controller; ask it before calling the others
// when the level scene may be absent.
bool LevelSceneExists() {
    return GameController::IsInstantiated();
}

PuzzleBoard& LevelBoard() {
    return GameController::Instance().Board();
}

BoardLevelState& LevelState() {
    return GameController::Instance().State();
}

BoardController& LevelBoardController() {
    return GameController::Instance().GetBoardController();
}

PuzzleGame& LevelGame() {
    return GameController::Instance().Game();
}

Ptr<PuzzleMessage> LevelPuzzle() {
    return GameController::Instance().Puzzle();
}

bool LevelSuperRainbowActive() {
    return GameController::Instance().IsSuperRainbowActive();
}

// No fields are listed, because Awake finds the scene objects by tag and the components on its own
// object.
DESCRIBE(GameController) {}

} // namespace velmora
