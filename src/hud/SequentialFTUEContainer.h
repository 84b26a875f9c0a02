#pragma once

#include "config/player/Tutorials.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Marks a step after which the tutorial waits: the next step is current but stays hidden until the owner resumes.
class Button;

class FTUEInterrupt : public Component {
    DESCRIBED(FTUEInterrupt, Component)
};

/// Runs a tutorial that is a fixed sequence of screens laid out in a template. Each step shows while it is current, and
/// the first button in a step moves on. When the last step is left, it calls its owner back and reports the timings of
/// the whole and of each step. Whether the tutorial counts as completed is the owner's to decide.
class SequentialFTUEContainer : public Component {
    DESCRIBED(SequentialFTUEContainer, Component)
public:
    /// The step times reported, at most.
    static constexpr int kReportedSteps = 20;

    /// Starts from the first step with fresh timings, also over a run that was left unfinished.
    void StartTutorial(Tutorials tutorial, Action<> finishCallback, Action<> finishStepCallback = {});
    void MoveToNextStep();
    /// Shows the step that an interrupt held back; the pause counts as a step of its own.
    void ResumeTutorial();
    /// Presses the current step's button, as the device's back key does; false without one.
    bool TriggerButtonPressed();
    bool IsActive() const { return static_cast<bool>(_activeStep); }
    int ActiveIndex() const { return _activeIndex; }
    Ref<Transform> GetStep(int index) const;
    void EndTutorial();
    const std::vector<double>& StepTimes() const { return _ftueStepTimes; }

private:
    void Awake() override;
    int StepCount() const;
    Ref<Button> StepButton(int index) const;

    std::vector<Ref<GameObject>> _steps;
    Ref<Transform> _activeStep;
    int _activeIndex = 0;
    Action<> _finishCallback;
    Tutorials _currentTutorial{};
    double _ftueFullStart = 0;
    double _ftueStepStart = 0;
    std::vector<double> _ftueStepTimes;
};

} // namespace velmora
