/*
 * Steps a player through a row of tutorial screens and reports how long each took. StartTutorial
 * shows the first step and starts two clocks, one for the whole run and one for the current step.
 * A step's button, wired in Awake, calls MoveToNextStep, which records a time and either shows the
 * next step or, when none is left, calls EndTutorial. _activeStep is the state the rest hangs on:
 * while it is null, no tutorial runs and presses do nothing.
 */
#include "hud/SequentialFTUEContainer.h"

#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/state/GameState.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "engine/canvas/widgets/Button.h"

#include <fmt/format.h>

namespace velmora {

namespace {

/// The step times' and the whole's duration as the report writes them: seconds to two places, halves to even, then
/// written with one.
std::string Seconds(double seconds) {
    // Rounding twice can differ from rounding once: 0.746 becomes 0.75 and is written as 0.8,
    // where a single rounding would give 0.7.
    return fmt::format("{:.1f}", std::nearbyint(seconds * 100) / 100);
}

} // namespace

void SequentialFTUEContainer::Awake() {
    for (int i = 0; i < StepCount(); ++i) {
        if (const Ref<Button> button = StepButton(i)) {
            button->onClick.AddListener(Bind(this, &SequentialFTUEContainer::MoveToNextStep));
        }
    }
}

// Without a list of steps, the object's direct children are the steps, in their order.
int SequentialFTUEContainer::StepCount() const {
    return _steps.empty() ? GetTransform()->ChildCount() : static_cast<int>(_steps.size());
}

Ref<Transform> SequentialFTUEContainer::GetStep(int index) const {
    // MoveToNextStep relies on this null to find the end: with three steps, the third move asks
    // for index 3.
    if (index < 0 || index >= StepCount()) {
        return nullptr;
    }
    if (_steps.empty()) {
        return GetTransform()->GetChild(index);
    }
    return _steps[index] ? _steps[index]->GetTransform() : nullptr;
}

Ref<Button> SequentialFTUEContainer::StepButton(int index) const {
    const Ref<Transform> step = GetStep(index);
    return step ? step->GetGameObject()->GetComponentInChildren<Button>(true) : nullptr;
}

void SequentialFTUEContainer::StartTutorial(Tutorials tutorial, Action<> finishCallback, Action<>) {
    _currentTutorial = tutorial;
    _finishCallback = std::move(finishCallback);
    // A second run starts over: otherwise it would end at its first step and report the earlier run's times too.
    _activeIndex = 0;
    _ftueStepTimes.clear();
    _activeStep = GetStep(0);
    if (_activeStep) {
        _activeStep->GetGameObject()->SetActive(true);
    }
    _ftueFullStart = _ftueStepStart = Time::PreciseRealTime();
}

void SequentialFTUEContainer::MoveToNextStep() {
    if (!_activeStep) {
        return;
    }
    const Ref<Transform> left = _activeStep;
    left->GetGameObject()->SetActive(false);
    const Ref<Transform> next = GetStep(++_activeIndex);
    const double now = Time::PreciseRealTime();
    _ftueStepTimes.push_back(now - _ftueStepStart);
    if (!next) {
        EndTutorial();
        return;
    }
    // The marker is looked up on the step just left, not on the next one. Even when the next stays
    // hidden it becomes _activeStep below, so that ResumeTutorial knows what to show.
    if (!left->GetGameObject()->GetComponent<FTUEInterrupt>()) {
        next->GetGameObject()->SetActive(true);
    }
    _ftueStepStart = now;
    _activeStep = next;
}

void SequentialFTUEContainer::ResumeTutorial() {
    if (!_activeStep) {
        return;
    }
    _activeStep->GetGameObject()->SetActive(true);
    const double now = Time::PreciseRealTime();
    // Records the length of the pause: a step left at 4 s, resumed at 10 s and followed by one
    // left at 13 s gives 4, 6 and 3.
    _ftueStepTimes.push_back(now - _ftueStepStart);
    _ftueStepStart = now;
}

bool SequentialFTUEContainer::TriggerButtonPressed() {
    const Ref<Button> button =
        _activeStep ? _activeStep->GetGameObject()->GetComponentInChildren<Button>(true) : nullptr;
    if (!button) {
        return false;
    }
    button->onClick.Invoke();
    return true;
}

void SequentialFTUEContainer::EndTutorial() {
    // Cleared before the callback, so that the owner already finds IsActive() false.
    _activeStep = nullptr;
    _finishCallback.InvokeIfSet();
    const double whole = Time::PreciseRealTime() - _ftueFullStart;
    ClientEventData data;
    data.Set(1, "complete");
    std::string name = EnumName(_currentTutorial);
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    data.Set(2, name);
    data.Set(3, GameState::Version());
    data.Set(4, PlayerLevel());
    data.Set(5, UserPurchases().TotalRevenue());
    data.Set(6, Seconds(whole));
    data.Set(7, static_cast<int>(_ftueStepTimes.size()));
    data.Set(8, "");
    data.Set(9, "");
    // Fills slots 10 to 29 whatever the number of times: three times take 10 to 12 and the rest
    // are empty strings. Times past the twentieth are left out, though slot 7 still counts them.
    for (int i = 0; i < kReportedSteps; ++i) {
        data.Set(10 + i, i < std::ssize(_ftueStepTimes) ? Seconds(_ftueStepTimes[i]) : std::string());
    }
    Tracker::Instance().AddClientEvent("tutorial_funnel", data);
}

DESCRIBE(SequentialFTUEContainer) {
    OPTIONAL_FIELD(_steps);
}

DESCRIBE(FTUEInterrupt) {}

} // namespace velmora
