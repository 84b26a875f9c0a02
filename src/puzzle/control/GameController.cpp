#include "puzzle/control/GameController.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/PuzzleGame.h"

namespace velmora {

// TODO(level-flow): all that the header declares beyond what the board itself calls, and the rest of Awake.

namespace {

struct Shared {
    Ref<GameController> instance;
    Signal<> puzzleGameUpdated;
};

Global<Shared> shared;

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

void GameController::TriggerPuzzleGameUpdated() {
    shared->puzzleGameUpdated.Invoke();
}

void GameController::Awake() {
    shared->instance = this;
    _boardController = GameObject::FindWithTag("BoardController")->GetComponent<BoardController>();
    _game = GetComponent<PuzzleGame>();
    _animator = GetComponent<Animator>();
}

void GameController::Update() {
    _nonblockingAnimations.Animating();
    _blockingAnimations.Animating();
}

void GameController::OnDisable() {
    _nonblockingAnimations.Clear();
    _blockingAnimations.Clear();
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

GameFlowState GameController::FlowState() const {
    return ParseEnum<GameFlowState>(_animator ? _animator->CurrentStateName() : "").value_or(GameFlowState::Paused);
}

bool GameController::IsSuperRainbowActive() const {
    return State().superRainbowActive;
}

int GameController::MovesLeft() const {
    return State().movesLeft;
}

bool GameController::IsRecipeType(const Ptr<RecipeItemMessage>& item) const {
    return _game->IsRecipeType(item);
}

void GameController::UpdateGoalWithMatchAtSlot(const Ref<Slot>& slot, const Ptr<Match>& match) {
    if (const Ptr<Goal> goal = _game->GetGoal()) {
        goal->UpdateProgressWithMatchAtSlot(slot, *this, *_boardController, match);
    }
}

void GameController::UpdateGoalWithTileRemoval(const Ptr<Tile>& tile, const Ptr<Match>& match) {
    if (const Ptr<Goal> goal = _game->GetGoal()) {
        goal->UpdateProgressWithTileRemoval(tile, *this, *_boardController, match);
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
