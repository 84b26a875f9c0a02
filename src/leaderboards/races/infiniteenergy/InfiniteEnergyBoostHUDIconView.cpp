#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostHUDIconView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/Registry.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "home/HomeController.h"
#include "hud/HUDIcons.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostInfoView.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

Ref<InfiniteEnergyBoostHUDIconView>& CurrentIcon() {
    static Ref<InfiniteEnergyBoostHUDIconView> icon;
    return icon;
}

Ref<InfiniteEnergyBoostFTUEView>& CurrentTutorial() {
    static Ref<InfiniteEnergyBoostFTUEView> tutorial;
    return tutorial;
}

bool RaceOn() {
    return App::Config().IsLeaderboard() && App::Config().IsInfiniteEnergyBoost();
}

void CreateRecordAndPresentIntro(const Ptr<LeaderboardEventMessage>& event) {
    InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
    ScoreLeaderboardIntroView::Present(event);
}

/// The race's tutorial: the icon lit over a shaded HUD, until the player taps it.
bool ShowRaceTutorial() {
    const Ref<InfiniteEnergyBoostHUDIconView> icon = InfiniteEnergyBoostHUDIconView::Current();
    const Ref<HUDView> hud = Registry<HUDView>::Instance().NamedObject(HUDView::RegistryKey);
    if (!RaceOn() || App::User().IsTutorialCompleted(Tutorials::InfiniteEnergyBoost) || !icon || !hud ||
        !icon->ActiveEvent() || !icon->GetGameObject()->ActiveInHierarchy() || CurrentTutorial()) {
        return false;
    }
    CurrentTutorial() = hud->LoadHUDPrefab<InfiniteEnergyBoostFTUEView>(InfiniteEnergyBoostFTUEView::kTemplate);
    if (CurrentTutorial()) {
        CurrentTutorial()->Config(hud);
    }
    icon->ShowFTUESpotlight();
    return true;
}

bool RaceTutorialActive() {
    return CurrentTutorial() && CurrentTutorial()->GetGameObject()->ActiveInHierarchy();
}

} // namespace

Ref<InfiniteEnergyBoostHUDIconView> InfiniteEnergyBoostHUDIconView::Current() {
    return CurrentIcon();
}

void InfiniteEnergyBoostHUDIconView::OnEnable() {
    CurrentIcon() = this;
}

void InfiniteEnergyBoostHUDIconView::OnDisable() {
    _currencyAnimationInProgress = false;
}

void InfiniteEnergyBoostHUDIconView::Hide() {
    _activeEvent = nullptr;
    _currencyAnimationInProgress = false;
    GetGameObject()->SetActive(false);
}

bool InfiniteEnergyBoostHUDIconView::Refresh(bool shouldShow) {
    CurrentIcon() = this;
    if (!shouldShow || !RaceOn()) {
        Hide();
        return false;
    }
    if (_activeEvent && ShouldDropActiveEvent()) {
        _activeEvent = nullptr;
    }
    if (!_activeEvent) {
        _activeEvent = ChooseEvent();
    }
    if (!_activeEvent) {
        Hide();
        return false;
    }
    InfiniteEnergyBoostManager::Instance().StartTrackingExperiments();
    GetGameObject()->SetActive(true);
    RefreshView();
    return true;
}

bool InfiniteEnergyBoostHUDIconView::ShouldDropActiveEvent() const {
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_activeEvent);
    return (record && record->seenCompleteFlow) || (!IsActive(*_activeEvent) && record && record->bucketID < 1) ||
           (!record && IsCompleted(*_activeEvent));
}

Ptr<LeaderboardEventMessage> InfiniteEnergyBoostHUDIconView::ChooseEvent() {
    Ptr<LeaderboardEventMessage> chosen;
    const LeaderboardManager& manager = LeaderboardManager::Instance();
    const auto records = App::User().User()->leaderboardsById;
    for (const auto& [id, record] : records) {
        const Ptr<LeaderboardEventMessage> event = manager.GetEvent(id);
        if (record && event && InfiniteEnergyBoostManager::Instance().IsRace(*event) &&
            (IsActive(*event) || !record->seenCompleteFlow)) {
            chosen = event;
        }
    }
    if (chosen) {
        return chosen;
    }
    for (const Ptr<LeaderboardEventMessage>& event : InfiniteEnergyBoostManager::Instance().ActiveRaces()) {
        if (IsActive(*event) && !IsCompleted(*event) && (!chosen || EndTime(*event) < EndTime(*chosen))) {
            chosen = event;
        }
    }
    return chosen;
}

void InfiniteEnergyBoostHUDIconView::RefreshView() {
    if (!_activeEvent) {
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_activeEvent);
    const bool joined = record && record->bucketID > 0;
    const int rank = LeaderboardAPI::Instance().GetRankForScore(*_activeEvent);
    if (_rankContainer) {
        if (_rankText) {
            _rankText->SetText(LocalizationManager::Instance().GetStringForNumber(rank));
        }
        _rankContainer->SetActive(rank > 0 && joined);
    }
    RewardsQueue& queue = RewardsQueue::Instance();
    if (const int queued = queue.TotalQueued(RewardsQueue::Kind::InfiniteEnergyScore); queued > 0) {
        AddScore(_activeEvent, queued);
        queue.Clear(RewardsQueue::Kind::InfiniteEnergyScore);
    }
    const int64_t remaining = EndTime(*_activeEvent) - TimeUtils::ServerTimeNow();
    const bool timeUp = remaining < 1;
    if (!record || record->bucketID <= 0) {
        _timer->SetText(Localize("GENERIC_WORD:START"));
    } else if (IsCompleted(*_activeEvent)) {
        // Only a place that was reached, once its score has landed, opens anything.
        if (rank < 1 || _currencyAnimationInProgress) {
            _timer->SetText(Localize("GENERIC_WORD:ENDED"));
        } else {
            _timer->SetText(Localize("GENERIC_WORD:OPEN"));
            ApplyThemeIfNotNull(_theme, _winningTheme);
        }
    } else if (!timeUp) {
        _timer->SetText(TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(static_cast<int>(remaining)));
    }
    SetActiveIfNotNull(_badge, timeUp || rank == 0 || (record && record->bucketID == 0));
    if (rank == 0 || !record || record->bucketID == 0) {
        ApplyThemeIfNotNull(_theme, _nonWinningTheme);
    }
}

void InfiniteEnergyBoostHUDIconView::AddScore(const Ptr<LeaderboardEventMessage>& /*activeEvent*/, int score) {
    if (_currencyText) {
        _currencyText->SetText(Concat("+", LocalizationManager::Instance().GetStringForNumber(score)));
    }
    StartCoroutine(AddCurrencyLater());
}

Routine InfiniteEnergyBoostHUDIconView::AddCurrencyLater() {
    _currencyAnimationInProgress = true;
    co_yield WaitForSeconds(kAddScoreDelay);
    if (_animator) {
        _animator->SetTrigger(AddCurrencyHash);
    } else {
        AddCurrencyAnimationComplete();
    }
}

void InfiniteEnergyBoostHUDIconView::AddCurrencyAnimationComplete() {
    if (_activeEvent && IsCompleted(*_activeEvent)) {
        const int rank = LeaderboardAPI::Instance().GetRankForScore(*_activeEvent);
        _timer->SetText(Localize(rank == 1 ? "GENERIC_WORD:OPEN" : "GENERIC_WORD:ENDED"));
        if (rank == 1) {
            StartCoroutine(ShowWinningBoardLater());
        }
    }
    _currencyAnimationInProgress = false;
}

Routine InfiniteEnergyBoostHUDIconView::ShowWinningBoardLater() {
    co_yield WaitForSeconds(_delayBeforeShowingWinningLeaderboard);
    if (_activeEvent) {
        LeaderboardManager::Instance().ShowResult(_activeEvent->id, false, {});
    }
}

void InfiniteEnergyBoostHUDIconView::ShowFTUESpotlight() {
    SetActiveIfNotNull(_ftueSpotlight, true);
}

void InfiniteEnergyBoostHUDIconView::OnTap() {
    if (!_activeEvent) {
        return;
    }
    SetActiveIfNotNull(_ftueSpotlight, false);
    if (const Ref<InfiniteEnergyBoostFTUEView> tutorial = std::exchange(CurrentTutorial(), nullptr)) {
        Destroy(tutorial->GetGameObject());
    }
    Open(_activeEvent);
}

void InfiniteEnergyBoostHUDIconView::Open(const Ptr<LeaderboardEventMessage>& event) {
    if (!event) {
        return;
    }
    if (InfiniteEnergyBoostManager::Instance().CompleteFTUEIfNeeded()) {
        InfiniteEnergyBoostInfoView::Present([event] { CreateRecordAndPresentIntro(event); });
        return;
    }
    if (!ProfileManager::Instance().IsNameReady()) {
        UpdateProfileView::Present([event] {
            if (ProfileManager::Instance().IsNameReady()) {
                Open(event);
            }
        });
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
    if (record && record->bucketID > 0) {
        if (IsCompleted(*event)) {
            LeaderboardManager::Instance().ShowResult(event->id, true, {});
        } else {
            ScoreLeaderboardView::PresentActiveEvent(event, nullptr, false, false);
        }
        return;
    }
    CreateRecordAndPresentIntro(event);
}

void InfiniteEnergyBoostFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->HideAllCTA();
    }
}

DESCRIBE(InfiniteEnergyBoostHUDIconView) {
    OPTIONAL_FIELD(_rankContainer);
    OPTIONAL_FIELD(_rankText);
    FIELD(_timer);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_ftueSpotlight);
    OPTIONAL_FIELD(_badge);
    OPTIONAL_FIELD(_theme);
    OPTIONAL_FIELD(_winningTheme);
    OPTIONAL_FIELD(_nonWinningTheme);
    OPTIONAL_FIELD(_currencyText);
    OPTIONAL_FIELD(_delayBeforeShowingWinningLeaderboard);
    HANDLER(OnTap);
    HANDLER(AddCurrencyAnimationComplete);
}

DESCRIBE(InfiniteEnergyBoostFTUEView) {}

CONTRIBUTE(HUDIcons, 300, "infinite energy boost", {.templatePath = InfiniteEnergyBoostHUDIconView::kTemplate});
CONTRIBUTE(HomePopups, 1700, "infinite energy boost tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowRaceTutorial});
CONTRIBUTE(HUDTutorials, 1700, "infinite energy boost", {.active = &RaceTutorialActive});

} // namespace velmora
