#include "seasonpass/views/SeasonPassButton.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Global.h"
#include "home/HomeController.h"
#include "hud/HUDIcons.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/SeasonPassTheme.h"
#include "seasonpass/views/SeasonPassGenericView.h"
#include "services/time/TimeUtils.h"
#include "store/StoreManagerCombined.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The icon and the tutorial's note of the home's heads-up display.
struct Shown {
    Ref<SeasonPassButton> icon;
    Ref<SeasonPassFTUEView> tutorial;
};

Global<Shown> shown;

SeasonPassThemeType TrackLook(const SeasonPassEventMessage& season) {
    if (SeasonPassEvent::DeluxePurchased(season)) {
        return SeasonPassThemeType::DeluxeRewards;
    }
    return SeasonPassEvent::PremiumPurchased(season) ? SeasonPassThemeType::PremiumRewards
                                                     : SeasonPassThemeType::FreeRewards;
}

bool TutorialActive() {
    return shown->tutorial && shown->tutorial->IsHUDIconTutorialActive();
}

/// The home's tutorial step: the first season is started and its icon points out, holding the home until pressed.
bool ShowHUDIconTutorial() {
    const Ref<SeasonPassButton> icon = SeasonPassButton::Current();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    if (!SeasonPassGates::IsSeasonPass() || TutorialActive() ||
        App::User().IsTutorialCompleted(Tutorials::SeasonPassHUDIcon) || !icon || !hud) {
        return false;
    }
    SeasonPassManager& passes = SeasonPassManager::Instance();
    passes.StartNextEvent();
    const Ptr<SeasonPassEventMessage> season = passes.GetActiveEvent();
    if (!season || !SeasonPassEvent::UserEvent(*season) || !icon->Refresh(true)) {
        return false;
    }
    if (!shown->tutorial) {
        shown->tutorial = hud->LoadHUDPrefab<SeasonPassFTUEView>(SeasonPassFTUEView::kTemplatePath);
        if (!shown->tutorial) {
            return false;
        }
        shown->tutorial->Config(hud);
    }
    hud->EnableHUDIcon(icon);
    icon->ShowTutorialSpotlight(true);
    shown->tutorial->ShowHUDIconTutorial();
    return true;
}

bool ShowDialogHigh() {
    return SeasonPassManager::Instance().ShowDialogIfNeeded(true);
}

bool ShowDialogLow() {
    return SeasonPassManager::Instance().ShowDialogIfNeeded(false);
}

} // namespace

Ref<SeasonPassButton> SeasonPassButton::Current() {
    return shown->icon;
}

void SeasonPassButton::Awake() {
    shown->icon = this;
}

void SeasonPassButton::OnDestroy() {
    if (shown->icon == Ref<SeasonPassButton>(this)) {
        shown->icon = nullptr;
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
    if (_animationPlaying) {
        return true;
    }
    SeasonPassEventMessage& season = *_seasonPass;
    ApplyThemeIfNotNull(_themedObject, SeasonPassThemes::GetTheme(TrackLook(season)));
    GetGameObject()->SetActive(true);
    SetTextIfNotNull(_timerLabel, SeasonPassEvent::IsExpired(season)
                                      ? Localize("GENERIC_WORD:ENDED")
                                      : TimeUtils::FormatTwoDigitDHMSString(SeasonPassEvent::EndTime(season) -
                                                                            TimeUtils::ServerTimeNow()));
    int earned = 0;
    RewardsQueue& queue = RewardsQueue::Instance();
    if (_animator && queue.TotalQueuedSeasonPassPoints() > 0) {
        earned = queue.TotalQueuedSeasonPassPoints();
        queue.ClearSeasonPassPoints();
    }
    RefreshBadge(SeasonPassEvent::GetRewardsToCollectCount(season, SeasonPassEvent::Points(season) - earned));
    SetActiveIfNotNull(_tutorialSpotlight, TutorialActive());
    if (!SeasonPassEvent::PremiumCanBePurchased(season)) {
        StoreManagerCombined::Instance().Fetch();
    }
    if (earned > 0) {
        SetTextIfNotNull(_pointsEarnedLabel, Concat("+", earned));
        _animationPlaying = true;
        StartCoroutine(PlayPointsEarnedAfterDelay());
    }
    return true;
}

Routine SeasonPassButton::PlayPointsEarnedAfterDelay() {
    co_yield WaitForSeconds(kPointsAnimationDelay);
    if (_animator) {
        _animator->SetTrigger("AddCurrency");
    }
}

bool SeasonPassButton::IsSpotlit() const {
    return _tutorialSpotlight && _tutorialSpotlight->ActiveSelf();
}

void SeasonPassButton::RefreshBadge(int rewardsToCollect) {
    if (StoreManagerCombined::Instance().HasPendingSeasonPassPurchase()) {
        SetActiveIfNotNull(_badge, true);
        return SetTextIfNotNull(_rewardsAvailableCount, "!");
    }
    SetActiveIfNotNull(_badge, rewardsToCollect >= 1);
    SetTextIfNotNull(_rewardsAvailableCount, LocalizationManager::Instance().GetStringForNumber(rewardsToCollect));
}

void SeasonPassButton::HandlePointsEarnedAnimationBadgeUpdate() {
    if (_seasonPass) {
        RefreshBadge(SeasonPassEvent::GetRewardsToCollectCount(*_seasonPass));
    }
}

void SeasonPassButton::HandlePointsEarnedAnimationComplete() {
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
    if (!App::User().IsTutorialCompleted(Tutorials::SeasonPassHUDIcon)) {
        App::User().CompleteTutorial(Tutorials::SeasonPassHUDIcon);
        SetActiveIfNotNull(_tutorialSpotlight, false);
        if (shown->tutorial) {
            shown->tutorial->FinishHUDIconTutorial();
        }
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
    const Action<> over = [season, seen] {
        SeasonPassGenericView::Present(SeasonPassGenericView::ViewType::Over, season, seen, "", seen);
    };
    if (SeasonPassEvent::HasRewardToCollect(*season)) {
        return SeasonPassManager::Instance().PresentSeasonPassView(season, true, false, true, over);
    }
    over.InvokeIfSet();
}

void SeasonPassFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    SetActiveIfNotNull(_hudIconTutorialContainer, false);
    if (const Ref<SeasonPassButton> icon = SeasonPassButton::Current(); icon && _pointer) {
        _pointer->SetTargetTransform(icon->GetTransform());
    }
}

bool SeasonPassFTUEView::IsHUDIconTutorialActive() const {
    return _hudIconTutorialContainer && _hudIconTutorialContainer->ActiveInHierarchy();
}

void SeasonPassFTUEView::ShowHUDIconTutorial() {
    if (IsHUDIconTutorialActive()) {
        return;
    }
    GetGameObject()->SetActive(true);
    SetActiveIfNotNull(_hudIconTutorialContainer, true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->HideAllCTA();
    }
}

void SeasonPassFTUEView::FinishHUDIconTutorial() {
    SetActiveIfNotNull(_hudIconTutorialContainer, false);
    GetGameObject()->SetActive(false);
    // The first showing took the HUD's buttons away; without them back the play button stays dead.
    if (_hud) {
        _hud->EnableHUD();
    }
}

void SeasonPassFTUEView::HandleHUDIconTutorialTapped() {
    if (const Ref<SeasonPassButton> icon = SeasonPassButton::Current()) {
        icon->OnButtonPressed();
    }
}

DESCRIBE(SeasonPassButton) {
    OPTIONAL_FIELD(_themedObject);
    FIELD(_timerLabel);
    FIELD(_rewardsAvailableCount);
    FIELD(_badge);
    OPTIONAL_FIELD(_tutorialSpotlight);
    FIELD(_pointsEarnedLabel);
    OPTIONAL_FIELD(_animator);
    HANDLER(OnButtonPressed);
    HANDLER(HandlePointsEarnedAnimationBadgeUpdate);
    HANDLER(HandlePointsEarnedAnimationComplete);
}

DESCRIBE(SeasonPassFTUEView) {
    FIELD(_hudIconTutorialContainer);
    OPTIONAL_FIELD(_pointer);
    HANDLER(HandleHUDIconTutorialTapped);
}

CONTRIBUTE(HUDIcons, 1400, "season pass", {.templatePath = SeasonPassButton::kTemplatePath, .rightRail = true});
CONTRIBUTE(HomePopups, 400, "season pass", {.stage = HomePopups::Stage::High, .show = &ShowDialogHigh});
CONTRIBUTE(HomePopups, 362, "season pass tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowHUDIconTutorial});
CONTRIBUTE(HomePopups, 1050, "season pass notice", {.stage = HomePopups::Stage::Low, .show = &ShowDialogLow});
CONTRIBUTE(HUDTutorials, 1450, "season pass", {.active = &TutorialActive});

} // namespace velmora
