/*
 * Shows one button of the boost bar and passes its taps on. Configure stores the controller, picks
 * the unlimited, owned or to-buy look, then settles whether the button takes taps. A tap goes back
 * to the controller as the view's index, and the selection is read from the controller each time
 * instead of being kept here. A negative index makes a locked placeholder whose button stays off.
 * Once the view is destroyed, Configure and the setters return without touching scene objects.
 */
#include "puzzle/boosts/PuzzleBoostView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostsViewController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelMoves.h"
#include "services/audio/AudioController.h"
#include "services/haptics/HapticsManager.h"
#include "services/time/TimeUtils.h"
#include "ui/behaviours/Fades.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kTapVolume = 0.75f;
constexpr float kArrowFadeDelay = 0.1f;

// Answers false when there is no active game controller, so a bar shown outside a level is treated
// as not in a tutorial. The instance is asked for only after the first test has passed.
bool InTutorialLevel() {
    return GameController::IsInstantiated() && GameController::Instance().IsActiveAndEnabled() &&
           GameController::Instance().Moves().InTutorial();
}

// A missing object is skipped, so a view need not have every container.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

// Index must be set before this runs. The locked container is switched only here; Configure leaves
// it alone.
void PuzzleBoostView::Start() {
    const bool placeholder = Index < 0;
    if (placeholder) {
        if (_eventTrigger) {
            _eventTrigger->SetInteractable(false);
        }
    } else {
        LoadIcon();
    }
    if (_iconImage) {
        _iconImage->GetGameObject()->SetActive(!placeholder);
    }
    Show(_lockedContainer, placeholder);
    Show(_tutorialArrow, false);
}

void PuzzleBoostView::OnEnable() {
    if (_controller) {
        _controller->HandleBoostViewEnabled();
    }
    // Animator flags are not sent while the animator is inactive, so the selection is sent again
    // once the view is enabled.
    RefreshAnimatorState();
}

// Without a boost the last icon name is kept, and with no name at all the image stays as it is.
void PuzzleBoostView::LoadIcon() {
    if (const Ptr<Boost> boost = GetBoost()) {
        _iconImageName = boost->BoostIconName();
    }
    if (_iconImage && !_iconImageName.empty()) {
        LoadSprite(_iconImage, _iconImageName);
    }
}

bool PuzzleBoostView::IsInfinite() const {
    return _controller && _controller->HasInfiniteBoost(Index);
}

// Needs a controller and an amount label, as both are used directly. It may be called again at any
// time to redraw the view from the controller's present state.
void PuzzleBoostView::Configure(const Ptr<BoostsViewController>& controller, const Ref<GameObject>& particle) {
    if (_destroyed) {
        return;
    }
    _controller = controller;
    _particleToDisable = particle;
    // A view without an unlimited container falls back to the counted look, even when the
    // controller reports the boost as unlimited.
    const bool infinite = _infiniteContainer && IsInfinite();
    int amount = 0;
    if (infinite) {
        Show(_buyContainer, false);
        Show(_ownedContainer, false);
        Show(_selectedIcon, true);
        Show(_infiniteContainer, true);
    } else {
        amount = Index == -1 ? 0 : controller->GetBoostAmountForBoost(Index);
        // An amount of 3 shows "x3" and the owned container; 0 clears the label and shows the buy
        // container; index -1 hides both.
        const bool owned = Index != -1 && amount >= 1;
        _boostAmountLabel->SetText(owned ? Format("x{0}", amount) : "");
        Show(_buyContainer, Index != -1 && !owned);
        Show(_ownedContainer, owned);
        Show(_selectedIcon, owned);
        Show(_infiniteContainer, false);
    }
    const bool selected = controller->IsSelectedBoostIndex(Index);
    // With single selection, a boost chosen elsewhere greys this one out. The early return leaves
    // the icon and the animator's selected flag as they were.
    if (!controller->NoSelectedBoosts() && !selected && !controller->MultiSelect) {
        _boostAmountLabel->SetText("");
        SetDisabledOverlayActive(true);
        return;
    }
    LoadIcon();
    RefreshAnimatorState();
    // In a tutorial level the overlay and the button keep whatever state they were given
    // elsewhere.
    if (!InTutorialLevel()) {
        SetDisabledOverlayActive(false);
        if (infinite) {
            // Has to follow the overlay call, which turns the button on for any index from 0 up
            // without asking whether the boost is unlimited.
            SetEnabled(false);
        }
    }
}

void PuzzleBoostView::RefreshAnimatorState() {
    if (_controller && Index >= 0 && _animator && _animator->IsActiveAndEnabled()) {
        _animator->SetBool("Selected", _controller->IsSelectedBoostIndex(Index));
    }
}

void PuzzleBoostView::BoostPressed() {
    AudioController::Instance().PlaySFX("sound/sfx/sfx_button_tap/sfx_button_tap", kTapVolume, 0,
                                        AudioController::kDefaultPeriod);
    HapticsManager::PlayHaptics("button_tap");
    if (_controller) {
        _controller->BoostSelected(Index);
    }
}

void PuzzleBoostView::BoostUsed() {
    if (!_destroyed && _animator && _animator->IsActiveAndEnabled()) {
        _animator->SetTrigger("Use");
    }
}

Ptr<Boost> PuzzleBoostView::GetBoost() const {
    return _controller ? _controller->GetBoost(Index) : nullptr;
}

bool PuzzleBoostView::Enabled() const {
    return _eventTrigger && _eventTrigger->Interactable();
}

// Asking for true is not enough: a placeholder or an unlimited boost stays off.
void PuzzleBoostView::SetEnabled(bool enabled) {
    if (!_destroyed && _eventTrigger) {
        _eventTrigger->SetInteractable(enabled && Index >= 0 && !IsInfinite());
    }
}

void PuzzleBoostView::SetDisabledOverlayActive(bool active) {
    if (_destroyed) {
        return;
    }
    if (_animator && _animator->IsActiveAndEnabled()) {
        _animator->SetBool("Disabled", active);
    }
    // The button follows the flag even when the animator is inactive and the overlay itself cannot
    // change.
    if (_eventTrigger) {
        _eventTrigger->SetInteractable(!active && Index >= 0);
    }
}

// Shows or hides the arrow at once. A shown arrow on an active view also gets a fade-out component
// after kArrowFadeDelay, so it goes away by itself.
void PuzzleBoostView::SetTutorialArrowEnabled(bool enabled) {
    if (_destroyed || !_tutorialArrow) {
        return;
    }
    _tutorialArrow->SetActive(enabled);
    if (!enabled || !IsActiveAndEnabled()) {
        return;
    }
    // Stops an earlier delay, so that showing the arrow twice does not start its fade from the
    // first call.
    if (_autoDisableTutorialArrow) {
        _autoDisableTutorialArrow->Stop();
    }
    _autoDisableTutorialArrow =
        CoroutineHelper::DoAfterDelay(kArrowFadeDelay, Bind(this, [this](bool stopped) {
                                          if (!stopped && _tutorialArrow) {
                                              GetOrAddComponent<FadeOutAndDeactivate>(_tutorialArrow);
                                          }
                                      }));
}

void PuzzleBoostView::UpdateInfiniteTimer(int64_t secondsRemaining) {
    if (_destroyed) {
        return;
    }
    if (secondsRemaining > 0) {
        if (_infiniteTimeRemainingLabel) {
            _infiniteTimeRemainingLabel->SetText(TimeUtils::FormatTwoDigitDHMSString(secondsRemaining));
        }
    } else if (_infiniteContainer && _infiniteContainer->ActiveSelf() && _controller) {
        // Time is up while the unlimited look is still shown, so the view is drawn again with the
        // owned amount. The null also drops the particle, after which EnableParticle and
        // DisableParticle do nothing.
        Configure(_controller, nullptr);
    }
}

void PuzzleBoostView::DisableParticle() {
    Show(_particleToDisable, false);
}

void PuzzleBoostView::EnableParticle() {
    Show(_particleToDisable, true);
}

// The fields listed here are not assigned by the class's own code. State set while running, such
// as the controller and the particle, is left out.
DESCRIBE(PuzzleBoostView) {
    FIELD(_eventTrigger);
    FIELD(_iconImage);
    FIELD(_lockedContainer);
    FIELD(_boostAmountLabel);
    FIELD(_buyContainer);
    FIELD(_ownedContainer);
    FIELD(_selectedIcon);
    FIELD(_infiniteContainer);
    FIELD(_infiniteTimeRemainingLabel);
    FIELD(_animator);
    FIELD(_tutorialArrow);
    HANDLER(BoostPressed);
}

} // namespace velmora
