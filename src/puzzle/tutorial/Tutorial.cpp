#include "puzzle/tutorial/Tutorial.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Time.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/GameStates.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "puzzle/tutorial/TutorialStep.h"

namespace velmora {

namespace {

/// The board fades in well within this; a board that never settles does not keep the first step away.
constexpr float kBoardEnterPatience = 5;

/// Between steps the board takes nothing, and afterwards everything.
template <class Question>
bool AskStep(const Ref<TutorialStep>& step, bool inTutorial, Question question) {
    return step ? question(*step) : !inTutorial;
}

Ptr<TutorialMessage> CopyForPlay(const TutorialMessage& level) {
    auto copy = New<TutorialMessage>();
    copy->steps = level.steps;
    copy->seed = level.seed;
    copy->disablePauseButton = level.disablePauseButton;
    copy->disableReplayButton = level.disableReplayButton;
    copy->immediateHint = level.immediateHint;
    copy->disabledSpecialTileTypes = level.disabledSpecialTileTypes;
    copy->disabledBoostTypes = level.disabledBoostTypes;
    return copy;
}

} // namespace

void Tutorial::Initialize(PuzzleBoard& board, const Ptr<PuzzleMessage>& puzzle) {
    *_instance = this;
    _board = &board;
    _currentStepIndex = -1;
    tutorialMessage = CopyForPlay(*puzzle->tutorial);
    // A resumed level holds only the steps from the one it was on, and its boosts were applied before play.
    if (!puzzle->savedState) {
        RemoveRedundantFirstStep(*puzzle);
    }
    for (const Ptr<TutorialStepMessage>& step : tutorialMessage->steps) {
        if (step->action->actionType == TutorialActionType::SelectBoost && step->action->selectBoost) {
            InitializeSelectBoost(step->action->selectBoost->bonusType, *puzzle);
        }
    }
    GameController::TriggerPuzzleGameUpdated();
    _inTutorial = true;
    OnTutorialStart().Invoke();
    GoToNextStep();
}

/// The level applies that boost before play, so the step that asks for it has nothing to teach.
void Tutorial::RemoveRedundantFirstStep(const PuzzleMessage& puzzle) {
    std::vector<Ptr<TutorialStepMessage>>& steps = tutorialMessage->steps;
    if (steps.empty() || steps.front()->action->actionType != TutorialActionType::SelectBoost ||
        !steps.front()->action->selectBoost) {
        return;
    }
    const BonusType wanted = steps.front()->action->selectBoost->bonusType;
    for (int id : PreGameItemIds(puzzle)) {
        const Ptr<Boost> boost = BoostController::Instance().GetBoostForItemId(id, true);
        if (boost && boost->GetBonusType() == wanted) {
            steps.erase(steps.begin());
            return;
        }
    }
}

void Tutorial::InitializeSelectBoost(BonusType bonusType, const PuzzleMessage& puzzle) {
    std::vector<int> ids = puzzle.inGameItemIds;
    std::ranges::copy(PreGameItemIds(puzzle), std::back_inserter(ids));
    BoostController& boosts = BoostController::Instance();
    for (int id : ids) {
        const Ptr<Boost> boost = boosts.GetBoostForItemId(id, true);
        if (!boost || boost->GetBonusType() != bonusType) {
            continue;
        }
        if (boosts.QuantityOfBoost(boost) < 1) {
            boosts.AddBoost(boost, 1, true);
        }
        return;
    }
}

void Tutorial::GoToNextStep() {
    if (const Ref<TutorialStep> step = std::exchange(_currentStep, nullptr)) {
        step->OnStepExit(*_board);
    }
    ++_currentStepIndex;
    if (_currentStepIndex < static_cast<int>(tutorialMessage->steps.size())) {
        ShowStepAfterDelay();
        return;
    }
    _inTutorial = false;
    OnTutorialFinish().Invoke();
}

void Tutorial::GoToNextStepAfterBoost(Ptr<Boost>) {
    GoToNextStep();
}

void Tutorial::Transition() {
    if (const Ref<Tutorial> tutorial = *_instance) {
        tutorial->GoToNextStep();
    }
}

void Tutorial::TransitionOnBoostUsed(Ptr<Boost> boost) {
    if (const Ref<Tutorial> tutorial = *_instance) {
        tutorial->GoToNextStepAfterBoost(boost);
    }
}

/// On the shared runner, so that a tutorial switched off in the meantime is noticed rather than silently stopped.
void Tutorial::ShowStepAfterDelay() {
    const float delay = tutorialMessage->steps[static_cast<size_t>(_currentStepIndex)]->delay;
    CoroutineHelper::StartCoroutine(ShowStep(_currentStepIndex, delay));
}

Routine Tutorial::ShowStep(int index, float delay) {
    const Ref<Tutorial> self = this;
    co_yield delay > 0 ? WaitForSeconds(delay) : NextFrame();
    if (!self || !self->IsActiveAndEnabled() || self->_currentStepIndex != index || self->_currentStep) {
        co_return;
    }
    // The first step's bubble would otherwise pop up over a board that is still fading in.
    const Ptr<PuzzleViewController> screen = GameController::Instance().GetPuzzleViewController();
    if (index == 0 && screen) {
        screen->PlayEnterAnimation();
        float waited = 0;
        while (waited < kBoardEnterPatience && GameController::IsInstantiated() &&
               !GameController::Instance().GetBoardController().IsIdle()) {
            waited += Time::DeltaTime();
            co_yield NextFrame();
        }
        if (!self || !self->IsActiveAndEnabled() || self->_currentStepIndex != index || self->_currentStep) {
            co_return;
        }
    }
    const Ref<TutorialStep> step = GetOrAddComponent<TutorialStep>(self->GetGameObject());
    self->_currentStep = step;
    step->stepMessage = self->tutorialMessage->steps[static_cast<size_t>(index)];
    step->OnStepEnter(*self->_board);
}

bool Tutorial::BlockInput() const {
    return _currentStep ? _currentStep->BlockInput() : _inTutorial;
}

bool Tutorial::ValidTap(const Ref<Slot>& slot) const {
    return AskStep(_currentStep, _inTutorial, [&](TutorialStep& step) { return step.ValidTap(slot); });
}

bool Tutorial::ValidMove(const SlotList& slotsSwapped) const {
    return AskStep(_currentStep, _inTutorial, [&](TutorialStep& step) { return step.ValidMove(slotsSwapped); });
}

bool Tutorial::ValidBoostSlotSelected(const Ref<Slot>& slot) const {
    return AskStep(_currentStep, _inTutorial, [&](TutorialStep& step) { return step.ValidBoostSlotSelected(slot); });
}

bool Tutorial::ValidBoostSelected(BonusType bonusType) const {
    return AskStep(_currentStep, _inTutorial, [&](TutorialStep& step) { return step.ValidBoostSelected(bonusType); });
}

Ptr<Match> Tutorial::SuggestedMatch() const {
    return _currentStep ? _currentStep->SuggestedMatch() : nullptr;
}

BonusType Tutorial::BonusTypeToSelect() const {
    return _currentStep ? _currentStep->BonusTypeToSelect() : BonusType::None;
}

bool Tutorial::ShowingTutorialDialog() const {
    return _currentStep && _currentStep->ShowsDialog();
}

/// A level that ends, or is left, under a step takes the step's dialog and greying with it.
void Tutorial::Update() {
    if (!_inTutorial || !GameController::IsInstantiated()) {
        return;
    }
    const GameController& game = GameController::Instance();
    if (game.Flow().IsWonOrLost() || game.Flow().FlowState() == GameFlowState::EarlyExit) {
        Abandon();
    }
}

void Tutorial::Abandon() {
    if (const Ref<TutorialStep> step = std::exchange(_currentStep, nullptr)) {
        step->OnStepExit(*_board);
    }
    _currentStepIndex = static_cast<int>(tutorialMessage->steps.size());
    _inTutorial = false;
    OnTutorialFinish().Invoke();
}

/// The free units granted for the tutorial's boost steps go with it.
void Tutorial::OnDisable() {
    BoostController::Instance().ClearFreeBoosts();
}

DESCRIBE(Tutorial) {}

} // namespace velmora
