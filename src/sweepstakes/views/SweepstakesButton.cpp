/*
 * Draws the sweepstakes' rail button and the tutorial overlay above it, each reached through one
 * global reference. Refresh chooses between a running event and a winner's open claim, while the
 * manager's DataUpdated signal redraws just the running state. Newly won tickets leave the rewards
 * queue, are held back from the shown total and join it once HandlePointsEarnedAnimationComplete
 * runs. The two views call each other: showing or hiding the overlay refreshes the button, and a
 * tap on the button can finish the overlay's step. The player's completed tutorials decide which
 * step and which highlight appear.
 */
#include "sweepstakes/views/SweepstakesButton.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeDialogs.h"
#include "hud/HUDIcons.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesGates.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesRulesView.h"
#include "sweepstakes/views/SweepstakesView.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Global<Ref<SweepstakesButton>> current;
// Kept after Hide, which merely deactivates it, so the next Show reuses the same object.
Global<Ref<SweepstakesFTUEView>> overlay;

constexpr float kCountInDelay = 3;

bool Done(Tutorials tutorial) {
    return HasCompletedTutorial(tutorial);
}

// Passing false keeps ticket rewards in the count, so the badge covers them too.
int Unclaimed() {
    return SweepstakesManager::Instance().GetNumberOfUnclaimedRewards(false);
}

/// A winner who saw the results and has neither collected the prize nor let the claim expire.
bool HasOpenClaim(const SweepstakesManager& sweepstakes) {
    return sweepstakes.IsWinner() && SweepstakesManager::ClaimInstructions() &&
           SweepstakesManager::Shown(&UserSweepstakesMessage::winnerResultsShown) &&
           !SweepstakesManager::Shown(&UserSweepstakesMessage::rewardClaimed) &&
           !SweepstakesManager::Shown(&UserSweepstakesMessage::rewardExpiredShown);
}

bool IsOverlayActive() {
    return *overlay && (*overlay)->IsShown();
}

void PlayPressed() {
    if (*overlay && (*overlay)->IsShown()) {
        (*overlay)->FinishTutorial();
    }
}

} // namespace

Ref<SweepstakesButton> SweepstakesButton::Current() {
    return *current;
}

void SweepstakesButton::Awake() {
    *current = this;
    SweepstakesManager::Instance().DataUpdated += Bind(this, &SweepstakesButton::HandleDataUpdated);
}

void SweepstakesButton::OnDestroy() {
    SweepstakesManager::Instance().DataUpdated -= Bind(this, &SweepstakesButton::HandleDataUpdated);
    // A newer button may have registered itself in Awake before this one is destroyed; the check
    // keeps that newer reference.
    if (*current == Ref<SweepstakesButton>(this)) {
        *current = nullptr;
    }
}

bool SweepstakesButton::Refresh(bool shouldShow) {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    const bool active = sweepstakes.IsActive();
    // Without a player's record the flags read false, so the button stays hidden. It also waits
    // for eventLiveShown, which the callback of SweepstakesPopupView::Present sets. Once the event
    // is over, an open claim is the one thing that keeps the button on the rail.
    const bool shows = shouldShow && SweepstakesGates::IsSweepstakes() &&
                       SweepstakesManager::Shown(&UserSweepstakesMessage::eventLiveShown) &&
                       (active || HasOpenClaim(sweepstakes));
    SetActiveIfNotNull(_buttonObject, shows);
    if (!shows) {
        return false;
    }
    const int unclaimed = Unclaimed();
    // Two separate reasons light the highlight, both after the introduction: tickets are held but
    // the dialog step is not done, or tiers wait and the collecting step is not done. With 5
    // tickets, no tiers and the dialog step open, the first alone suffices.
    const bool highlight =
        (sweepstakes.TicketCount() > 0 && Done(Tutorials::SweepstakesV2FTUE) &&
         !Done(Tutorials::SweepstakesV2Dialog)) ||
        (Done(Tutorials::SweepstakesV2FTUE) && unclaimed > 0 && !Done(Tutorials::SweepstakesRewardsUnclaimed));
    SetActiveIfNotNull(_ftueObject, highlight);
    SetActiveIfNotNull(_spotlightOnlyObject, SpotlightOnlyFTUEShown);
    if (active) {
        RefreshWhileActive(unclaimed);
        CountInTickets();
    } else {
        RefreshWinner();
    }
    return true;
}

void SweepstakesButton::HandleDataUpdated() {
    // The signal never reveals a hidden button, as visibility is left to Refresh. After the event
    // it is ignored as well, so the winner's state changes with the next Refresh.
    if (!_buttonObject || !_buttonObject->ActiveSelf() || !SweepstakesManager::Instance().IsActive()) {
        return;
    }
    RefreshWhileActive(Unclaimed());
    CountInTickets();
}

void SweepstakesButton::RefreshWhileActive(int unclaimed) {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    const Ptr<SweepstakesMultiplierMessage> multiplier = sweepstakes.ActiveMultiplier();
    SetTextIfNotNull(_timerText, TimeUtils::FormatTwoDigitDHMSString(std::max(0, sweepstakes.TimeRemaining())));
    SetActiveIfNotNull(_image, !multiplier);
    SetActiveIfNotNull(_image2x, multiplier != nullptr);
    // On the final day the separate banner stays off even with a multiplier running: the doubled
    // picture still shows, but the main timer is the one countdown.
    const bool separate = multiplier && !sweepstakes.IsFinalDay();
    SetActiveIfNotNull(_banner2xSeparateDay, separate);
    if (separate) {
        const int64_t left = SweepstakesManager::TimeOf(multiplier->endTime) - TimeUtils::ServerTimeNow();
        SetTextIfNotNull(_timerText2xSeparateDay, TimeUtils::FormatTwoDigitDHMSString(std::max<int64_t>(0, left)));
    }
    if (_adapter) {
        _adapter->SetBool("2xTicketDay_SeparateTimer", separate);
        _adapter->SetBool("Expired", false);
        _adapter->SetBool("NeedClaim", unclaimed > 0);
    }
    SetActiveIfNotNull(_badge, unclaimed > 0);
    SetTextIfNotNull(_badgeText, Locate<LocalizationManager>().GetStringForNumber(unclaimed));
    // Passing 0 turns the reminder off when there is nothing to collect.
    Remind(unclaimed > 0 ? sweepstakes.TimeRemaining() : 0);
}

void SweepstakesButton::RefreshWinner() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    const Ptr<ClaimInstructionsMessage> claim = SweepstakesManager::ClaimInstructions();
    const bool submitted = sweepstakes.ClaimSubmitted();
    // Claim instructions without an expiration time count as 0 left, which shows a zero timer and
    // triggers no reminder.
    const int64_t left = claim && !claim->expirationTime.empty()
                             ? SweepstakesManager::TimeOf(claim->expirationTime) - TimeUtils::ServerTimeNow()
                             : 0;
    SetTextIfNotNull(_timerText, submitted ? Localize("SWEEPSTAKES:SUBMITTED")
                                           : TimeUtils::FormatTwoDigitDHMSString(std::max<int64_t>(0, left)));
    SetActiveIfNotNull(_badge, !submitted);
    SetTextIfNotNull(_badgeText, submitted ? "" : kWinnerBadgeText);
    // The tickets that went into the draw, which no more join: a game started after the end has counted none in.
    SetTextIfNotNull(_ticketCount, Concat(sweepstakes.TicketCount()));
    SetActiveIfNotNull(_image, true);
    SetActiveIfNotNull(_image2x, false);
    SetActiveIfNotNull(_banner2xSeparateDay, false);
    if (_adapter) {
        _adapter->SetBool("NeedClaim", !submitted);
        _adapter->SetBool("Expired", true);
        _adapter->SetBool("2xTicketDay_SeparateTimer", false);
    }
    Remind(submitted ? 0 : left);
}

// Plays the reminder at most once per randomly chosen gap. It runs as part of a redraw, so the gap
// is a minimum and not a schedule.
void SweepstakesButton::Remind(int64_t reminderSeconds) {
    const int64_t now = TimeUtils::Now();
    if (reminderSeconds <= 0 || now < _nextReminderTime) {
        return;
    }
    if (_adapter) {
        _adapter->SetTrigger("NeedClaim_Reminder");
    }
    Random& random = Random::Shared();
    // Less than a day left shortens the gap: with 3600 seconds left the next reminder waits 2 to
    // 4, with 172800 left 10 to 20. Exactly 86400 still takes the longer gap.
    _nextReminderTime = now + (reminderSeconds < kSoonReminderSeconds ? random.Range(2, 4) : random.Range(10, 20));
}

void SweepstakesButton::CountInTickets() {
    // Tickets that arrive during an animation stay in the queue; the Refresh at its end comes back
    // here and takes them.
    if (_animationPlaying) {
        return;
    }
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    int arriving = 0;
    // The queue is emptied only while the button can be seen, so tickets won while it is hidden
    // are kept for a later pass.
    if (_buttonObject && _buttonObject->ActiveInHierarchy()) {
        RewardsQueue& queue = Locate<RewardsQueue>();
        arriving = queue.TotalQueuedSweepstakesTickets();
        queue.ClearSweepstakesTickets();
    }
    // The manager's total already includes the arriving tickets. With 12 held and 5 arriving the
    // text reads 7 beside "+5"; after the animation the queue is empty and the same line gives 12.
    SetTextIfNotNull(_ticketCount, Concat(sweepstakes.TicketCount() - arriving));
    if (arriving > 0) {
        SetTextIfNotNull(_ticketsEarned, Concat("+", arriving));
        StartPointsEarnedAnimation();
    }
}

bool SweepstakesButton::IsSpotlit() const {
    return IsOverlayActive() && _buttonObject && _buttonObject->ActiveInHierarchy();
}

bool SweepstakesButton::FTUEObjectShown() const {
    return _ftueObject && _ftueObject->ActiveInHierarchy();
}

void SweepstakesButton::StartPointsEarnedAnimation() {
    // The collecting step opens together with the arriving tickets when the highlight is visible,
    // tiers wait and the step has not been done before.
    if (FTUEObjectShown() && !Done(Tutorials::SweepstakesRewardsUnclaimed) && Unclaimed() > 0) {
        SweepstakesFTUEView::Show();
    }
    _animationPlaying = true;
    StartCoroutine(AddTicketsAfterDelay());
}

Routine SweepstakesButton::AddTicketsAfterDelay() {
    co_yield WaitForSeconds(kCountInDelay);
    // Without an animator that can play the trigger, the end is reported directly. Otherwise
    // _animationPlaying would stay set and CountInTickets would return early from then on.
    if (_adapter && _adapter->CanDrive()) {
        _adapter->SetTrigger("AddTickets");
    } else {
        HandlePointsEarnedAnimationComplete();
    }
}

void SweepstakesButton::HandlePointsEarnedAnimationComplete() {
    // Must be cleared before Refresh, whose call to CountInTickets returns at once while the flag
    // is set.
    _animationPlaying = false;
    Refresh(true);
}

void SweepstakesButton::OnTap() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    if (sweepstakes.IsActive()) {
        // Read before the tutorial is completed below, so that the view is told whether the player
        // was taught before this tap. On a first tap it receives false although the introduction
        // has just been marked done.
        const bool taught = Done(Tutorials::SweepstakesV2FTUE);
        const bool toCollect = taught && !Done(Tutorials::SweepstakesRewardsUnclaimed) && Unclaimed() > 0;
        // An overlay that exists but is hidden also takes this branch. If none was ever made, the
        // introduction is completed directly, so it does not depend on the overlay having loaded.
        if ((!taught || toCollect) && *overlay) {
            (*overlay)->FinishTutorial();
        } else if (!taught) {
            UserTutorials().Complete(Tutorials::SweepstakesV2FTUE);
        }
        SweepstakesView::Present(taught);
        return;
    }
    if (sweepstakes.IsWinner()) {
        SweepstakesRulesView::PresentClaim();
    }
}

// OnEnable is called explicitly, so the steps are chosen anew even when the overlay was active
// already. A failed load leaves the reference null, and the next call tries again.
Ref<SweepstakesFTUEView> SweepstakesFTUEView::Show() {
    if (!*overlay) {
        const Ref<HUDView> hud = HUDView::AtHome();
        *overlay = hud ? hud->LoadHUDPrefab<SweepstakesFTUEView>(kTemplatePath) : nullptr;
        if (!*overlay) {
            return nullptr;
        }
    }
    (*overlay)->GetGameObject()->SetActive(true);
    (*overlay)->OnEnable();
    if (const Ref<SweepstakesButton> button = SweepstakesButton::Current()) {
        (*overlay)->PointAt(button);
        button->Refresh(true);
    }
    return *overlay;
}

Ref<SweepstakesFTUEView> SweepstakesFTUEView::Current() {
    return *overlay;
}

void SweepstakesFTUEView::OnEnable() {
    const int tickets = SweepstakesManager::Instance().TicketCount();
    // The introduction and the reminder both need a player without tickets, whereas the collecting
    // step depends on waiting tiers alone. With 3 tickets and no tiers none of the three shows,
    // though the overlay's object is active.
    const bool intro = tickets < 1 && !Done(Tutorials::SweepstakesV2FTUE);
    const bool reminder = tickets < 1 && Done(Tutorials::SweepstakesV2Timer);
    SetActiveIfNotNull(_step1Object, intro);
    SetActiveIfNotNull(_reminderObject, reminder);
    SetActiveIfNotNull(_step6Object, Done(Tutorials::SweepstakesV2FTUE) &&
                                         !Done(Tutorials::SweepstakesRewardsUnclaimed) && Unclaimed() > 0);
    // Only the reminder's button uses this flag, so a value left from an earlier showing is
    // dropped when no reminder is due.
    if (!reminder) {
        ShowLevelStartController = false;
    }
    if (HomeDecurseViews* decurseViews = HomeDecurseViews::AtHome()) {
        decurseViews->SetShowTutorialPlayArrow(!Done(Tutorials::SweepstakesV2FTUE));
    }
}

// Each note's pointer stands at the button on the rail, which the HUD may have made again since.
void SweepstakesFTUEView::PointAt(const Ref<SweepstakesButton>& button) {
    for (const Ref<GameObject>& step : {_step1Object, _step6Object, _reminderObject}) {
        FollowRectTransformUIObject::PinUnder(step, button);
    }
}

bool SweepstakesFTUEView::IntroActive() const {
    return _step1Object && _step1Object->ActiveSelf();
}

// An active object is not enough, since OnEnable may have turned every step off; at least one of
// them must be on.
bool SweepstakesFTUEView::IsShown() const {
    return GetGameObject()->ActiveSelf() &&
           ((_step1Object && _step1Object->ActiveSelf()) || (_step6Object && _step6Object->ActiveSelf()) ||
            (_reminderObject && _reminderObject->ActiveSelf()));
}

void SweepstakesFTUEView::ReminderButtonTapped() {
    // Reads and clears the flag in one step, so one request opens the level start once at most.
    // Without it the tap just hides the overlay.
    if (std::exchange(ShowLevelStartController, false)) {
        if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
            dialogs->PlayButtonPressed();
        }
    }
    Hide();
}

void SweepstakesFTUEView::FinishTutorial() {
    // Must come before the introduction is completed below. The first finish then marks the
    // introduction alone, and a later one marks the collecting step; in the reverse order a single
    // call would complete both.
    if (Done(Tutorials::SweepstakesV2FTUE)) {
        UserTutorials().Complete(Tutorials::SweepstakesRewardsUnclaimed);
    }
    UserTutorials().Complete(Tutorials::SweepstakesV2FTUE);
    Hide();
    if (HomeDecurseViews* decurseViews = HomeDecurseViews::AtHome()) {
        decurseViews->SetShowTutorialPlayArrow(false);
    }
}

void SweepstakesFTUEView::Hide() {
    GetGameObject()->SetActive(false);
    if (const Ref<SweepstakesButton> button = SweepstakesButton::Current()) {
        // Cleared before Refresh, which copies the flag to the spotlight object.
        button->SpotlightOnlyFTUEShown = false;
        button->Refresh(true);
    }
}

DESCRIBE(SweepstakesButton) {
    FIELD(_buttonObject);
    FIELD(_timerText);
    OPTIONAL_FIELD(_timerText2xSeparateDay);
    FIELD(_ticketCount);
    OPTIONAL_FIELD(_ticketsEarned);
    OPTIONAL_FIELD(_badge);
    OPTIONAL_FIELD(_badgeText);
    OPTIONAL_FIELD(_adapter);
    OPTIONAL_FIELD(_ftueObject);
    OPTIONAL_FIELD(_spotlightOnlyObject);
    OPTIONAL_FIELD(_image);
    OPTIONAL_FIELD(_image2x);
    OPTIONAL_FIELD(_banner2xSeparateDay);
    HANDLER(OnTap);
    HANDLER(HandlePointsEarnedAnimationComplete);
}

DESCRIBE(SweepstakesFTUEView) {
    FIELD(_step1Object);
    FIELD(_step6Object);
    FIELD(_reminderObject);
    HANDLER(ReminderButtonTapped);
    HANDLER(FinishTutorial);
}

CONTRIBUTE(HUDIcons, 1000, "sweepstakes", {.templatePath = SweepstakesButton::kTemplatePath, .rightRail = false});
// Gives the HUD two plain functions, both of which cope with an overlay that has not been made
// yet.
CONTRIBUTE(HUDTutorials, 1900, "sweepstakes", {.active = &IsOverlayActive, .playPressed = &PlayPressed});

} // namespace velmora
