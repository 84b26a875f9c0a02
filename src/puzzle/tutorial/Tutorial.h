#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "messages/puzzle/BonusType.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Boost;
class TutorialMessage;
class TutorialStep;

/// Runs the steps of a level's tutorial, one after another, and answers the game's questions about what the player
/// may do meanwhile. The static operations act on the tutorial that was initialized last.
class Tutorial : public Component {
    DESCRIBED(Tutorial, Component)

public:
    static Signal<>& OnTutorialStart() { return *_onTutorialStart; }
    static Signal<>& OnTutorialFinish() { return *_onTutorialFinish; }

    /// Starts the first step, after its delay.
    void Initialize(PuzzleBoard& board, const Ptr<PuzzleMessage>& puzzle);
    /// Grants one free unit of a boost that a step asks the player to select, when they have none.
    static void InitializeSelectBoost(BonusType bonusType, const PuzzleMessage& puzzle);

    void GoToNextStep();
    void GoToNextStepAfterBoost(Ptr<Boost> boost);
    static void Transition();
    static void TransitionOnBoostUsed(Ptr<Boost> boost);
    void ShowStepAfterDelay();

    bool InTutorial() const { return _inTutorial; }
    bool BlockInput() const;
    bool ValidTap(const Ref<Slot>& slot) const;
    bool ValidMove(const SlotList& slotsSwapped) const;
    bool ValidBoostSlotSelected(const Ref<Slot>& slot) const;
    bool ValidBoostSelected(BonusType bonusType) const;
    Ptr<Match> SuggestedMatch() const;
    BonusType BonusTypeToSelect() const;
    bool ShowingTutorialDialog() const;
    Ref<TutorialStep> CurrentStep() const { return _currentStep; }
    /// The place of the current step among the steps; -1 before the first.
    int CurrentStepIndex() const { return _currentStepIndex; }

    /// The level's tutorial with a list of steps of its own.
    Ptr<TutorialMessage> tutorialMessage;

private:
    void Update() override;
    void OnDisable() override;
    /// Leaves the current step for good, as when the level ends under it.
    void Abandon();
    void RemoveRedundantFirstStep(const PuzzleMessage& puzzle);
    Routine ShowStep(int index, float delay);

    static inline Global<Signal<>> _onTutorialStart;
    static inline Global<Signal<>> _onTutorialFinish;
    static inline Global<Ref<Tutorial>> _instance;

    Ref<PuzzleBoard> _board;
    Ref<TutorialStep> _currentStep;
    int _currentStepIndex = -1;
    bool _inTutorial = false;
};

} // namespace velmora
