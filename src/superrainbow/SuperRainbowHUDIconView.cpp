/*
 * Shows the wins towards the super rainbow as a radial fill and a count, and plays each reported
 * result once. A pending flag, shared by all icons, links the two main steps: while it is set,
 * Refresh poses the meter as it stood before the result, and Animate then clears it and tweens to
 * the new count. Refresh therefore has to come before Animate. With the flag clear, Refresh shows
 * the current state directly and Animate does nothing. A tap, or the end of the tween that fills
 * the meter, asks the manager to present its dialogs.
 */
#include "superrainbow/SuperRainbowHUDIconView.h"

#include "core/collections/Contributions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/core/Global.h"
#include "hud/HUDIcons.h"
#include "hud/HUDView.h"
#include "superrainbow/SuperRainbowManager.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/GraphicTweens.h"
#include "ui/tweens/TextTweens.h"

namespace velmora {

namespace {

const AnimatorId kWillChargeToFull = Animator::StringToHash("WillChargeToFull");
const AnimatorId kRemoveCharge = Animator::StringToHash("RemoveCharge");
const AnimatorId kSetFullyCharged = Animator::StringToHash("SetFullyCharged");
const AnimatorId kSetNotCharged = Animator::StringToHash("SetNotCharged");
const AnimatorId kAddCharge = Animator::StringToHash("AddCharge");
const AnimatorId kPreEntry = Animator::StringToHash(SuperRainbowHUDIconView::PreEntry);

constexpr int kSteps = SuperRainbowManager::WINS_TO_UNLOCK;

/// Set by every reported result, until the icon has played it.
struct PendingResult {
    // Starts as true, so the first Refresh takes the pending path even before a result is
    // reported; with neither a win nor a loss it simply shows the current count.
    bool needsToShowHUDEvent = true;
};

Global<PendingResult> pending;

/// The count can run past a full meter, and below nothing before the first win is counted; the icon shows neither.
int Shown(int count) {
    return std::clamp(count, 0, kSteps);
}

} // namespace

bool SuperRainbowHUDIconView::NeedsToShowHUDEvent() {
    return pending->needsToShowHUDEvent;
}

void SuperRainbowHUDIconView::SetNeedsToShowHUDEvent(bool needs) {
    pending->needsToShowHUDEvent = needs;
}

bool SuperRainbowHUDIconView::Refresh(bool shouldShow) {
    if (!shouldShow || !SuperRainbowManager::IsFeatureEnabled()) {
        GetGameObject()->SetActive(false);
        return false;
    }
    // An icon that is tweening, or whose animator has left its entry state, is already in use. It
    // is left alone so that a repeated Refresh does not throw its meter back.
    if (radialTweenController->IsPlaying() || (animator->IsInitialized() && !animator->IsInState(kPreEntry))) {
        return true;
    }
    const bool active = SuperRainbowManager::IsSuperRainbowActive();
    const int wins = SuperRainbowManager::GetNumberOfWinsTowardsActivation();
    if (NeedsToShowHUDEvent()) {
        // The meter stands where it was before the result, which Animate then plays.
        const bool won = SuperRainbowManager::LastLevelWasWin();
        if (!won && !SuperRainbowManager::WasLostThisPastLevel()) {
            SetFillAndCount(Shown(wins));
            animator->SetTrigger(active ? kSetFullyCharged : kSetNotCharged);
        } else if (won && wins <= kSteps) {
            // With 2 wins now counted, the meter is posed at 1, and Animate later runs it from 1
            // to 2.
            SetFillAndCount(Shown(wins - 1));
            animator->SetTrigger(kSetNotCharged);
        } else {
            // A lost rainbow, or a win on top of a full meter, starts from full.
            SetFillAndCount(kSteps);
            animator->SetTrigger(kSetFullyCharged);
        }
    } else {
        SetFillAndCount(Shown(wins));
        animator->SetTrigger(active ? kSetFullyCharged : kSetNotCharged);
        // A trigger stays set until a transition uses it, so the opposite one is cleared lest it
        // undo the state just chosen.
        animator->ResetTrigger(active ? kSetNotCharged : kSetFullyCharged);
        animator->SetBool(kWillChargeToFull, false);
        animator->SetBool(kAddCharge, false);
        animator->SetBool(kRemoveCharge, false);
    }
    GetGameObject()->SetActive(true);
    return true;
}

void SuperRainbowHUDIconView::Animate() {
    if (!NeedsToShowHUDEvent()) {
        return;
    }
    // Cleared before anything plays, so a second call returns at the check above.
    SetNeedsToShowHUDEvent(false);
    const bool active = SuperRainbowManager::IsSuperRainbowActive();
    const bool won = SuperRainbowManager::LastLevelWasWin();
    const bool lost = SuperRainbowManager::WasLostThisPastLevel();
    const bool filled = SuperRainbowManager::ReachedFullChargeFromThisWin();
    int end = SuperRainbowManager::GetNumberOfWinsTowardsActivation();

    animator->SetTrigger((active && !won) || lost ? kSetFullyCharged : kSetNotCharged);
    animator->SetBool(kWillChargeToFull, filled);
    animator->SetBool(kRemoveCharge, lost);
    // Without a win or a loss there is nothing to tween, and the count is set at once.
    if (!won && !lost) {
        SetFillAndCount(Shown(end));
        return;
    }
    // The start for a loss, which drains from full to the current count, and for a win past a full
    // meter.
    int start = kSteps;
    if (won && end <= kSteps) {
        if (filled) {
            // Subscribed before the tween starts, so its completion cannot be missed.
            radialTweenController->OnCompleteEvent += Bind(this, &SuperRainbowHUDIconView::OpenDialogOnFullCharge);
        }
        animator->SetTrigger(kAddCharge);
        start = Shown(end - 1);
    } else {
        // A win that takes the count to one past full is cut back to full here, so the tween
        // starts and ends at the same value.
        end = Shown(end);
    }
    SetFillAndCount(start);
    TweenValues(start, end);
}

void SuperRainbowHUDIconView::SetFillAndCount(int count) {
    // The cast matters: in whole numbers, any count from 0 up to just below a full meter would
    // divide to 0.
    radialImage->SetFillAmount(ConstrainFillPercentage(static_cast<float>(count) / kSteps));
    countFontController->SetText(CountFormatter(count));
}

void SuperRainbowHUDIconView::TweenValues(int startCount, int endCount) {
    countTextTween->SetStartAndEndValues(startCount, endCount);
    countTextTween->SetTextFormatter(&SuperRainbowHUDIconView::CountFormatter);
    // Uses the same mapping as SetFillAndCount, so the tween begins exactly where the still meter
    // stood.
    radialFillTween->SetStartAndEndValues(ConstrainFillPercentage(static_cast<float>(startCount) / kSteps),
                                          ConstrainFillPercentage(static_cast<float>(endCount) / kSteps));
    radialTweenController->PlayOneShot();
}

// Maps a share of 0 to 1 onto the part of the ring between the two limits. With limits of 0.1 and
// 0.9, a share of 0.25 gives 0.1 + 0.25 * 0.8 = 0.3.
float SuperRainbowHUDIconView::ConstrainFillPercentage(float normalized) const {
    return minFillPercentage + Clamp01(normalized) * (maxFillPercentage - minFillPercentage);
}

std::string SuperRainbowHUDIconView::CountFormatter(int count) {
    return Format("{0}/{1}", count, kSteps);
}

void SuperRainbowHUDIconView::OnTap() {
    if (!SuperRainbowManager::IsFeatureEnabled()) {
        return;
    }
    ftueSpotlight->SetActive(false);
    SuperRainbowManager::PresentIfNecessary({});
}

void SuperRainbowHUDIconView::ShowFTUESpotlight() {
    ftueSpotlight->SetActive(true);
}

void SuperRainbowHUDIconView::OpenDialogOnFullCharge() {
    // Removed first, so that later tweens do not open the dialogs again. The bound object and
    // method must match those that Animate added.
    radialTweenController->OnCompleteEvent -= Bind(this, &SuperRainbowHUDIconView::OpenDialogOnFullCharge);
    OnTap();
}

// Searches inactive objects too, so an icon that Refresh has hidden is still found.
Ref<SuperRainbowHUDIconView> SuperRainbowHUDIconView::On(const HUDView& hud) {
    return hud.GetComponentInChildren<SuperRainbowHUDIconView>(true);
}

bool SuperRainbowHUDIconView::SetTappable(bool tappable) {
    // Switches this component and not its object, so the icon's object stays active while taps are
    // off.
    SetEnabled(tappable);
    return true;
}

// At the head of the right rail, above the features' icons.
CONTRIBUTE(HUDIcons, 1900, "super rainbow",
           {.templatePath = "features/SuperRainbow/SuperRainbowHUDIcon", .headOfRail = true});

DESCRIBE(SuperRainbowHUDIconView) {
    FIELD(ftueSpotlight);
    FIELD(radialImage);
    FIELD(countFontController);
    FIELD(animator);
    FIELD(radialTweenController);
    FIELD(radialFillTween);
    FIELD(countTextTween);
    FIELD(minFillPercentage);
    FIELD(maxFillPercentage);
    HANDLER(OnTap);
}

} // namespace velmora
