/*
 * Shows the state of a match room on a pointer gauge and two bars, with a tooltip beside them.
 * Each refresh takes a new PanelScore() and compares it with the cached values of what was last
 * shown; the difference decides which lights go on and between which ends the tweens run. After
 * Awake the caches move on only along with a call that plays an animation, so until then a refresh
 * starts from the old state again. Tweens must therefore be aimed before they are played.
 */
#include "pvp/match/views/MatchHUDPanel.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "pvp/match/PVPScore.h"
#include "services/input/TouchInput.h"
#include "ui/tweens/GraphicTweens.h"
#include "ui/tweens/TransformTweens.h"
#include "ui/tweens/TweenController.h"

#include <cmath>

namespace velmora {

namespace {

constexpr float kPotentialStep = 0.2f;
constexpr float kPotentialScale = 0.9f;
constexpr float kTooltipButtonPause = 0.5f;

/// Equal within a float's rounding, as the engine compares them.
bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the larger value. The tiny floor under it is needed for two zeros,
    // whose difference of 0 would not be less than a tolerance of 0.
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * larger, 8 * std::numeric_limits<float>::denorm_min());
}

void SetSlider(const Ref<Slider>& slider, float value) {
    if (slider) {
        slider->SetValueWithoutNotify(value);
    }
}

} // namespace

// A meter of 3200 over a potential of 7000 is about 0.457, or 2.29 steps; that rounds to 2 and
// reads 2 * 0.2 * 0.9 = 0.36. The ratio is held to 1 because the meter counts must-have groups and
// the potential does not, so a finished room can exceed it. The highest reading is thus 0.9.
float MatchHUDPanel::RoughPotentialPercentage(const PVPScore& score) {
    const int potential = score.PotentialScore();
    const float ratio =
        potential <= 0 ? 1.f : std::min(static_cast<float>(score.MeterScore()) / static_cast<float>(potential), 1.f);
    const float steps = std::nearbyint(ratio / kPotentialStep);
    return steps * kPotentialStep * kPotentialScale;
}

float MatchHUDPanel::BarFill(int done, int total) {
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.f;
}

// The pointer sweeps half a turn: 0 stands at 180 degrees, 0.36 at 244.8, and the gauge's highest
// reading of 0.9 at 342.
float MatchHUDPanel::PointerAngle(float percentage) {
    return 180 + 180 * std::clamp(percentage, 0.f, 1.f);
}

void MatchHUDPanel::Awake() {
    const PVPScore score = PanelScore();
    MakeNotches(_progressRequiredNotchContainer, _progressRequiredNotch, score.numRequiredTotal);
    MakeNotches(_progressNotRequiredNotchContainer, _progressNotRequiredNotch, score.numOptionalTotal);
    // Starting the caches from the present score keeps cells that were finished before the panel
    // woke from being played as new.
    _cachedRequiredCells = score.numRequiredCompleted;
    _cachedNotRequiredCells = score.numOptionalCompleted;
    _cachedRoughPotentialPercentage = RoughPotentialPercentage(score);
    _isTooltipHidden = true;
    SetSlider(_progressRequiredSlider, BarFill(_cachedRequiredCells, score.numRequiredTotal));
    SetSlider(_progressNotRequiredSlider, BarFill(_cachedNotRequiredCells, score.numOptionalTotal));
    SetPointer(_cachedRoughPotentialPercentage);
    PanelDataUpdated() += Bind(this, &MatchHUDPanel::Refresh);
}

void MatchHUDPanel::MakeNotches(const Ref<GameObject>& container, const Ref<GameObject>& notch, int cells) {
    if (!container || !notch) {
        return;
    }
    // The notch in the template serves as the pattern and stays hidden itself, which is why each
    // copy has to be switched on.
    notch->SetActive(false);
    // A bar of n cells is cut into n parts by n - 1 notches, which the container spreads evenly.
    for (int i = 1; i < cells; ++i) {
        if (const Ref<GameObject> made = Instantiate(notch, container->GetTransform())) {
            made->SetActive(true);
        }
    }
}

void MatchHUDPanel::OnEnable() {
    SetActiveIfNotNull(_potentialLight, false);
    const PVPScore score = PanelScore();
    // Newly finished cells take precedence: the update trigger is set and the gauge's cache stays
    // as it was, so the Refresh below readies the pointer's swing from the old reading without
    // playing it.
    if (score.numRequiredCompleted + score.numOptionalCompleted > _cachedRequiredCells + _cachedNotRequiredCells) {
        SetTrigger(_showUpdateTrigger);
    } else {
        SetTrigger(_showPotentialTrigger);
        const float potential = RoughPotentialPercentage(score);
        if (!ApproximatelyEqual(potential, _cachedRoughPotentialPercentage)) {
            AimPointer(_cachedRoughPotentialPercentage, potential);
            PlayPotentialAnimation();
            // The cache moves on before Refresh, and the swing is already playing by then.
            // SetUpPotential so finds equal readings and a running tween, and leaves its ends
            // alone; had the swing not been started, it would set both ends to the new reading.
            _cachedRoughPotentialPercentage = potential;
        }
    }
    HideTooltip();
    Refresh();
    SetTrigger(kAnimatorTriggerShow);
}

void MatchHUDPanel::Refresh() {
    SetActiveIfNotNull(_debugButton, false);
    if (!HasMatch()) {
        return;
    }
    RefreshHeader();
    SetUpPotential();
    SetUpProgress(PanelScore());
}

void MatchHUDPanel::SetUpPotential() {
    const float potential = RoughPotentialPercentage(PanelScore());
    SetActiveIfNotNull(_potentialLight, potential > _cachedRoughPotentialPercentage);
    if (ApproximatelyEqual(potential, _cachedRoughPotentialPercentage)) {
        // A swing that is under way keeps its ends, rather than jump to where it is going.
        if (!_potentialPointerTweenController || !_potentialPointerTweenController->IsPlaying()) {
            AimPointer(potential, potential);
        }
        return;
    }
    // The pointer goes back to the old reading so that the swing, once played, starts from where
    // it stands. The cache is not touched, so further refreshes repeat this with the latest
    // target.
    SetPointer(_cachedRoughPotentialPercentage);
    AimPointer(_cachedRoughPotentialPercentage, potential);
}

void MatchHUDPanel::AimPointer(float from, float to) {
    if (_potentialPointerTweenRotation) {
        _potentialPointerTweenRotation->StartRotation = {0, 0, PointerAngle(from)};
        _potentialPointerTweenRotation->TargetRotation = {0, 0, PointerAngle(to)};
    }
}

// Puts the bars at their cached share and aims the tweens at the new one. With 2 of 5 required
// cells cached and 3 now done, the slider stands at 0.4 and its tween ends at 0.6. Nothing moves
// until PlayProgressBarAnimation.
void MatchHUDPanel::SetUpProgress(const PVPScore& score) {
    if (score.numRequiredCompleted + score.numOptionalCompleted == _cachedRequiredCells + _cachedNotRequiredCells) {
        return;
    }
    SetActiveIfNotNull(_progressRequiredLight, score.numRequiredCompleted != _cachedRequiredCells);
    SetActiveIfNotNull(_progressNotRequiredLight, score.numOptionalCompleted != _cachedNotRequiredCells);
    SetSlider(_progressRequiredSlider, BarFill(_cachedRequiredCells, score.numRequiredTotal));
    SetSlider(_progressNotRequiredSlider, BarFill(_cachedNotRequiredCells, score.numOptionalTotal));
    // AimBar takes the tween's start from the slider, so the sliders must already have been set to
    // the cached share.
    AimBar(_progressRequiredTweenSliderValue, _progressRequiredSlider,
           BarFill(score.numRequiredCompleted, score.numRequiredTotal));
    AimBar(_progressNotRequiredTweenSliderValue, _progressNotRequiredSlider,
           BarFill(score.numOptionalCompleted, score.numOptionalTotal));
}

void MatchHUDPanel::AimBar(const Ref<TweenSliderValue>& tween, const Ref<Slider>& slider, float to) {
    if (tween) {
        tween->SetSource(slider ? slider->GetValue() : to);
        tween->SetTarget(to);
    }
}

void MatchHUDPanel::SetPointer(float percentage) {
    if (_potentialPointer) {
        _potentialPointer->SetLocalEulerAngles({0, 0, PointerAngle(percentage)});
    }
}

float MatchHUDPanel::PointerRotation() const {
    return _potentialPointer ? _potentialPointer->LocalEulerAngles().z : 0;
}

void MatchHUDPanel::PlayPotentialAnimation() {
    if (_potentialPointerTweenController) {
        _potentialPointerTweenController->PlayOneShot();
    }
}

void MatchHUDPanel::PlayProgressBarAnimation() {
    for (const Ref<TweenController>& bar : {_progressRequiredTweenController, _progressNotRequiredTweenController}) {
        if (bar) {
            bar->PlayOneShot();
        }
    }
    // Only now do the finished cells count as shown; caching them earlier would make SetUpProgress
    // return before it aimed the bars.
    const PVPScore score = PanelScore();
    _cachedRequiredCells = score.numRequiredCompleted;
    _cachedNotRequiredCells = score.numOptionalCompleted;
}

void MatchHUDPanel::MoreButtonPressed() {
    SetTrigger(_showProgressTrigger);
    // A second press starts a second timer; the first still runs out.
    _progressTimer = CoroutineHelper::DoAfterDelay(_progressAnimationTimeout, Bind(this, [this](bool stopped) {
                                                       if (!stopped) {
                                                           SetTrigger(_showPotentialTrigger);
                                                       }
                                                   }));
}

void MatchHUDPanel::ShowTooltip() {
    if (!_isTooltipHidden) {
        return;
    }
    _isTooltipHidden = false;
    if (_tooltipAnimator) {
        _tooltipAnimator->SetTrigger(_showTooltipTrigger);
    }
    // One timer serves both the automatic closing and the button's pause. A pause left over from
    // the last closing has to be stopped, or it would enable the button while the tooltip is open.
    if (_tooltipTimer) {
        _tooltipTimer->Stop();
    }
    _tooltipTimer = CoroutineHelper::DoAfterDelay(_tooltipAutoDismissTimeout, Bind(this, [this](bool stopped) {
                                                      if (!stopped) {
                                                          HideTooltip();
                                                      }
                                                  }));
    if (_tooltipButton) {
        _tooltipButton->SetInteractable(false);
    }
    // While the tooltip is open any touch closes it. HideTooltip removes the handler again, and
    // the hidden flag keeps the two calls paired.
    TouchInput::UnvalidatedTouchBegin() += Bind(this, &MatchHUDPanel::HandleTouch);
}

void MatchHUDPanel::HandleTouch(const TouchEventData&) {
    HideTooltip();
}

void MatchHUDPanel::HideTooltip() {
    if (_isTooltipHidden) {
        return;
    }
    TouchInput::UnvalidatedTouchBegin() -= Bind(this, &MatchHUDPanel::HandleTouch);
    if (_tooltipAnimator) {
        _tooltipAnimator->SetTrigger(_hideTooltipTrigger);
    }
    _isTooltipHidden = true;
    if (_tooltipTimer) {
        _tooltipTimer->Stop();
    }
    // The button stays disabled for another half second, so that the touch which closes the
    // tooltip does not also press the button and open it again.
    _tooltipTimer = CoroutineHelper::DoAfterDelay(kTooltipButtonPause, Bind(this, [this](bool stopped) {
                                                      if (!stopped && _tooltipButton) {
                                                          _tooltipButton->SetInteractable(true);
                                                      }
                                                  }));
}

void MatchHUDPanel::SetTrigger(const std::string& trigger) {
    if (_hudAnimator) {
        _hudAnimator->SetTrigger(trigger);
    }
}

void MatchHUDPanel::OnDestroy() {
    PanelDataUpdated() -= Bind(this, &MatchHUDPanel::Refresh);
    // The panel can be destroyed with its tooltip still open, when the touch handler is still
    // attached.
    TouchInput::UnvalidatedTouchBegin() -= Bind(this, &MatchHUDPanel::HandleTouch);
    for (const Ptr<CoroutineHelper>& timer : {_progressTimer, _tooltipTimer}) {
        if (timer) {
            timer->Stop();
        }
    }
}

// The methods here check the optional objects they use for null, and a new use needs the same
// check. Trigger names and timeouts have defaults in the class.
DESCRIBE(MatchHUDPanel) {
    FIELD(_hudAnimator);
    OPTIONAL_FIELD(_tooltipAnimator);
    OPTIONAL_FIELD(_showUpdateTrigger);
    OPTIONAL_FIELD(_showProgressTrigger);
    OPTIONAL_FIELD(_showPotentialTrigger);
    OPTIONAL_FIELD(_showTooltipTrigger);
    OPTIONAL_FIELD(_hideTooltipTrigger);
    OPTIONAL_FIELD(_progressAnimationTimeout);
    OPTIONAL_FIELD(_tooltipAutoDismissTimeout);
    OPTIONAL_FIELD(_tooltipButton);
    FIELD(_potentialPointer);
    OPTIONAL_FIELD(_potentialLight);
    FIELD(_potentialPointerTweenRotation);
    FIELD(_potentialPointerTweenController);
    FIELD(_progressRequiredSlider);
    FIELD(_progressRequiredTweenSliderValue);
    FIELD(_progressRequiredTweenController);
    OPTIONAL_FIELD(_progressRequiredNotchContainer);
    OPTIONAL_FIELD(_progressRequiredNotch);
    OPTIONAL_FIELD(_progressRequiredLight);
    FIELD(_progressNotRequiredSlider);
    FIELD(_progressNotRequiredTweenSliderValue);
    FIELD(_progressNotRequiredTweenController);
    OPTIONAL_FIELD(_progressNotRequiredNotchContainer);
    OPTIONAL_FIELD(_progressNotRequiredNotch);
    OPTIONAL_FIELD(_progressNotRequiredLight);
    OPTIONAL_FIELD(_debugButton);
    OPTIONAL_FIELD(_rewardMeterButton);
    HANDLER(MoreButtonPressed);
    HANDLER(ShowTooltip);
    HANDLER(PlayProgressBarAnimation);
    HANDLER(PlayPotentialAnimation);
}

} // namespace velmora
