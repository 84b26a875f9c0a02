#include "puzzle/control/GameController.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BackgroundController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameStates.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {

namespace {

constexpr float kBackgroundCameraDepth = -1000;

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

template <class T>
Ref<T> FindTagged(std::string_view tag) {
    const Ref<GameObject> object = GameObject::FindWithTag(tag);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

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
    shared->instance = this;
    _mainCamera = FindTagged<Camera>("MainCamera");
    _boardController = FindTagged<BoardController>("BoardController");
    _backgroundController = FindTagged<BackgroundController>("BoardBackground");
    _boardRootObject = GameObject::FindWithTag("Board");
    _game = GetComponent<PuzzleGame>();
    _animator = GetComponent<Animator>();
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
    camera->cullingMask = 0;
    camera->depth = kBackgroundCameraDepth;
}

void GameController::OnEnable() {
    if (!_animator) {
        return;
    }
    for (const Ptr<GameStateBehaviour>& state : _animator->GetBehaviours<GameStateBehaviour>()) {
        state->Controller = this;
    }
}

void GameController::Update() {
    _nonblockingAnimations.Animating();
    _blockingAnimations.Animating();
}

void GameController::OnDisable() {
    _nonblockingAnimations.Clear();
    _blockingAnimations.Clear();
}

void GameController::SetActive(bool value) {
    // A hidden animator forgets its state without leaving it, which would keep the level's pace.
    if (!value && IsPlaying()) {
        JumpToEntryState();
    }
    SetObjectActive(value);
    _backgroundController->SetObjectActive(value);
    _boardController->SetObjectActive(value);
    _boardRootObject->SetActive(value);
    Board().GetSlotFactory().SetActive(value);
    SetBoardEnabled(value);
    if (_mainCamera) {
        _mainCamera->SetEnabled(value);
        MainCameraDefaultPosition = _mainCamera->GetTransform()->Position();
    }
    if (!value) {
        _currentPuzzleID.reset();
        if (_puzzleViewController) {
            _puzzleViewController->PlayExitAnimation();
        }
    }
    _animator->SetEnabled(value);
}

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

void GameController::AddBlockingAnimation(const Ptr<IBoardAnimation>& animation) {
    _blockingAnimations.Add(animation, BoardAnimationList::kDefaultTimeout);
}

void GameController::AddBlockingAnimations(const BoardAnimations& animations) {
    _blockingAnimations.Add(animations, BoardAnimationList::kDefaultTimeout);
}

void GameController::AddNonblockingAnimation(const Ptr<IBoardAnimation>& animation, bool reparent, float timeout) {
    if (const auto component = animation.As<Component>(); component && reparent) {
        component->GetTransform()->SetParent(GetTransform(), false);
    }
    _nonblockingAnimations.Add(animation, timeout);
}

void GameController::AddNonblockingAnimations(const BoardAnimations& animations, bool reparent, float timeout) {
    for (const Ptr<IBoardAnimation>& animation : animations) {
        AddNonblockingAnimation(animation, reparent, timeout);
    }
}

void GameController::MakeBlockingAnimationNonBlocking(const Ptr<IBoardAnimation>& animation) {
    if (_blockingAnimations.Contains(animation)) {
        _nonblockingAnimations.Add(animation, BoardAnimationList::kDefaultTimeout, false);
        _blockingAnimations.Remove(animation);
    }
}

DESCRIBE(GameController) {}

} // namespace velmora
