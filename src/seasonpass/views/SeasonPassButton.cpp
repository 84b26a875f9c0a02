/*
 * Shows the season pass icon on the home HUD with its look, timer, badge, tutorial spotlight and
 * the animation of newly won points. Refresh caches the season for the press and the animation
 * callbacks, so it has to run before they have anything to act on. Won points go from the rewards
 * queue to the label; the helper plays the animation and hands its events back to the button, and
 * the completing one refreshes again. A press leads to the tutorial, the running pass or the
 * dialogs of an ended one.
 */
#include "seasonpass/views/SeasonPassButton.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Global.h"
#include "hud/HUDIcons.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/SeasonPassTheme.h"
#include "seasonpass/views/SeasonPassFTUEView.h"
#include "seasonpass/views/SeasonPassGenericView.h"
#include "services/time/TimeUtils.h"
#include "store/StoreManagerCombined.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

// The button that woke last; empty again once that one is destroyed.
Global<Ref<SeasonPassButton>> shown;

SeasonPassThemeType TrackLook(const SeasonPassEventMessage& season) {
    // Deluxe is asked first, so a season with both purchases takes the deluxe look.
    if (SeasonPassEvent::DeluxePurchased(season)) {
        return SeasonPassThemeType::DeluxeRewards;
    }
    return SeasonPassEvent::PremiumPurchased(season) ? SeasonPassThemeType::PremiumRewards
                                                     : SeasonPassThemeType::FreeRewards;
}

bool ShowDialogHigh() {
    return SeasonPassManager::Instance().ShowDialogIfNeeded(true);
}

bool ShowDialogLow() {
    return SeasonPassManager::Instance().ShowDialogIfNeeded(false);
}

} // namespace

Ref<SeasonPassButton> SeasonPassButton::Current() {
    return *shown;
}

void SeasonPassButton::Awake() {
    *shown = this;
    if (_animationHelper) {
        _animationHelper->Configure(this);
    }
}

void SeasonPassButton::OnDestroy() {
    // A newer button may have woken before this one goes; its entry must stay.
    if (*shown == Ref<SeasonPassButton>(this)) {
        *shown = nullptr;
    }
}

bool SeasonPassButton::Refresh(bool shouldShow) {
    if (!shouldShow || !SeasonPassGates::IsSeasonPass()) {
        GetGameObject()->SetActive(false);
        return false;
    }
    _seasonPass = SeasonPassManager::Instance().GetActiveOrExpiredDialogNotSeenEvent(false);
    if (!_seasonPass || !SeasonPassEvent::UserEvent(*_seasonPass)) {
        GetGameObject()->SetActive(false);
        return false;
    }
    // Label and badge are left to the running animation; points that arrive meanwhile stay queued
    // until its completion refreshes again.
    if (_animationPlaying) {
        return true;
    }
    SeasonPassEventMessage& season = *_seasonPass;
    ApplyThemeIfNotNull(_themedObject, SeasonPassThemes::GetTheme(TrackLook(season)));
    // Switched on before the helper is asked whether it is active, since a helper under an
    // inactive object would say no and the points would go on waiting.
    GetGameObject()->SetActive(true);
    // An ended season gets a word instead of a negative time; a running one counts down by the
    // server's clock.
    SetTextIfNotNull(_timerLabel, SeasonPassEvent::IsExpired(season)
                                      ? Localize("GENERIC_WORD:ENDED")
                                      : TimeUtils::FormatTwoDigitDHMSString(SeasonPassEvent::EndTime(season) -
                                                                            TimeUtils::ServerTimeNow()));
    int earned = 0;
    RewardsQueue& queue = Locate<RewardsQueue>();
    // The won points rise over the icon only in sight: a screen over the home, such as a race's introduction, would
    // hide them, so they wait for it to go.
    if (_animationHelper && _animationHelper->IsActiveAndEnabled() && queue.TotalQueuedSeasonPassPoints() > 0 &&
        !ViewPresentationManager::Instance().IsPresenting()) {
        // Read before the queue is cleared; the clearing keeps a later refresh from showing the
        // same points twice.
        earned = queue.TotalQueuedSeasonPassPoints();
        queue.ClearSeasonPassPoints();
    }
    // The season's points already include the won ones, so the badge starts from the count before
    // them: with 130 points of which 30 were just won, it counts at 100 and moves on to 130 at the
    // animation's event.
    RefreshBadge(SeasonPassEvent::GetRewardsToCollectCount(season, SeasonPassEvent::Points(season) - earned));
    SetActiveIfNotNull(_tutorialSpotlight, IsSeasonPassHUDIconTutorialActive());
    if (!SeasonPassEvent::PremiumCanBePurchased(season)) {
        StoreManagerCombined::Instance().Fetch();
    }
    if (earned > 0) {
        SetTextIfNotNull(_pointsEarnedLabel, Concat("+", earned));
        _animationPlaying = true;
        _animationHelper->StartPointsEarnedAnimation();
    }
    return true;
}

bool SeasonPassButton::IsSpotlit() const {
    return _tutorialSpotlight && _tutorialSpotlight->ActiveSelf();
}

bool SeasonPassButton::HasSomethingToCollect() const {
    if (!SeasonPassGates::IsSeasonPass()) {
        return false;
    }
    const Ptr<SeasonPassEventMessage> season =
        SeasonPassManager::Instance().GetActiveOrExpiredDialogNotSeenEvent(false);
    // A pending purchase counts as something to collect, even with no reward waiting.
    return season && SeasonPassEvent::UserEvent(*season) &&
           (StoreManagerCombined::Instance().HasPendingSeasonPassPurchase() ||
            SeasonPassEvent::GetRewardsToCollectCount(*season) >= 1);
}

void SeasonPassButton::RefreshBadge(int rewardsToCollect) {
    if (StoreManagerCombined::Instance().HasPendingSeasonPassPurchase()) {
        SetActiveIfNotNull(_badge, true);
        return SetTextIfNotNull(_rewardsAvailableCount, "!");
    }
    SetActiveIfNotNull(_badge, rewardsToCollect >= 1);
    SetTextIfNotNull(_rewardsAvailableCount, Locate<LocalizationManager>().GetStringForNumber(rewardsToCollect));
}

void SeasonPassButton::HandlePointsEarnedAnimationBadgeUpdate() {
    if (_seasonPass) {
        // Counts at the full points, which takes in those that Refresh held back.
        RefreshBadge(SeasonPassEvent::GetRewardsToCollectCount(*_seasonPass));
    }
}

void SeasonPassButton::HandlePointsEarnedAnimationComplete() {
    // Cleared first, as Refresh turns back early while it is set.
    _animationPlaying = false;
    Refresh(true);
}

void SeasonPassButton::ShowTutorialSpotlight(bool isShown) {
    SetActiveIfNotNull(_tutorialSpotlight, isShown);
    // The HUD may have taken its buttons away meanwhile; the press on this one ends the first showing.
    SetButtonsEnabled(GetGameObject(), true);
}

void SeasonPassButton::OnButtonPressed() {
    if (!SeasonPassGates::IsSeasonPass() || !_seasonPass) {
        return;
    }
    if (!HasCompletedTutorial(Tutorials::SeasonPassHUDIcon)) {
        SetActiveIfNotNull(_tutorialSpotlight, false);
        // Completed before the view opens, because its button calls this method again: the second
        // run then goes on to the season rather than back to the tutorial.
        CompleteSeasonPassHUDIconTutorial();
        SeasonPassGenericView::Present(SeasonPassGenericView::ViewType::Info, _seasonPass,
                                       Bind(this, &SeasonPassButton::OnButtonPressed), Localize("IAP:OK"));
        return;
    }
    if (SeasonPassEvent::IsActive(*_seasonPass)) {
        return SeasonPassManager::Instance().PresentSeasonPassView(_seasonPass, false, true, false);
    }
    OpenEnded(_seasonPass);
}

void SeasonPassButton::OpenEnded(const Ptr<SeasonPassEventMessage>& season) {
    if (!SeasonPassEvent::IsExpired(*season) || SeasonPassEvent::EventEndDialogSeen(*season)) {
        return;
    }
    const Action<> seen = [season] { SeasonPassEvent::SetEventEndDialogSeen(*season, true); };
    // The same action is given for both of the view's callbacks, so the dialog counts as seen
    // whichever of them runs.
    const Action<> over = [season, seen] {
        SeasonPassGenericView::Present(SeasonPassGenericView::ViewType::Over, season, seen, "", seen);
    };
    // Rewards come first: the pass view is handed the end dialog as a callback, and without
    // rewards the dialog opens directly.
    if (SeasonPassEvent::HasRewardToCollect(*season)) {
        return SeasonPassManager::Instance().PresentSeasonPassView(season, true, false, true, over);
    }
    over.InvokeIfSet();
}

void SeasonPassButtonAnimationHelper::Configure(const Ref<SeasonPassButton>& button) {
    _button = button;
}

void SeasonPassButtonAnimationHelper::StartPointsEarnedAnimation() {
    // A restart replaces a delay still pending, so two quick starts trigger the animation once.
    _delayedAnimationRoutine.Stop();
    _delayedAnimationRoutine = StartCoroutine(PlayAfterDelay());
}

Routine SeasonPassButtonAnimationHelper::PlayAfterDelay() {
    co_yield WaitForSeconds(SeasonPassButton::kPointsAnimationDelay);
    if (_animator) {
        _animator->SetTrigger("AddCurrency");
    }
}

void SeasonPassButtonAnimationHelper::HandlePointsEarnedAnimationBadgeUpdate() {
    // The button hands itself over in its Awake; events before that, or after it is gone, are
    // dropped.
    if (_button) {
        _button->HandlePointsEarnedAnimationBadgeUpdate();
    }
}

void SeasonPassButtonAnimationHelper::HandlePointsEarnedAnimationComplete() {
    if (_button) {
        _button->HandlePointsEarnedAnimationComplete();
    }
}

DESCRIBE(SeasonPassButton) {
    OPTIONAL_FIELD(_themedObject);
    FIELD(_timerLabel);
    FIELD(_rewardsAvailableCount);
    FIELD(_badge);
    OPTIONAL_FIELD(_tutorialSpotlight);
    FIELD(_pointsEarnedLabel);
    OPTIONAL_FIELD(_animationHelper);
    // The animation's events reach the helper beside the icon, which hands them on.
    HANDLER(OnButtonPressed);
}

DESCRIBE(SeasonPassButtonAnimationHelper) {
    OPTIONAL_FIELD(_animator);
    HANDLER(HandlePointsEarnedAnimationBadgeUpdate);
    HANDLER(HandlePointsEarnedAnimationComplete);
}

CONTRIBUTE(HUDIcons, 1400, "season pass", {.templatePath = SeasonPassButton::kTemplatePath, .rightRail = true});
// The pass asks for its dialog at two stages: the high one passes true to ShowDialogIfNeeded and
// the low one false, which lets the manager tell them apart.
CONTRIBUTE(HomePopups, 400, "season pass", {.stage = HomePopups::Stage::High, .show = &ShowDialogHigh});
CONTRIBUTE(HomePopups, 1050, "season pass notice", {.stage = HomePopups::Stage::Low, .show = &ShowDialogLow});

} // namespace velmora
