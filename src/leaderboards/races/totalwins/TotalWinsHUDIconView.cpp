#include "leaderboards/races/totalwins/TotalWinsHUDIconView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "engine/animation/Animator.h"
#include "home/HomeController.h"
#include "hud/HUDIcons.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/races/totalwins/TotalWinsViews.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The places that take a prize.
constexpr int kPlaces = 3;
/// The last wins to the line, which the bubble counts down.
constexpr int kWinsCountedDown = 3;
constexpr float kMessageSeconds = 3;

struct ShownParts {
    Ref<TotalWinsHUDIconView> icon;
    Ref<TotalWinsFTUEView> tutorial;
};

Global<ShownParts> shown;

bool ShowTutorial() {
    TotalWinsManager& race = TotalWinsManager::Instance();
    const Ref<TotalWinsHUDIconView> icon = TotalWinsHUDIconView::Shown();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    if (!race.IsEnabled() || !App::Config().IsLeaderboard() || App::User().IsTutorialCompleted(Tutorials::TotalWins) ||
        !icon || !icon->ActiveEvent() || !hud || shown->tutorial) {
        return false;
    }
    shown->tutorial = hud->LoadHUDPrefab<TotalWinsFTUEView>(TotalWinsFTUEView::kTemplatePath);
    if (!shown->tutorial) {
        return false;
    }
    shown->tutorial->Config(hud, icon->GetTransform());
    icon->ShowFTUESpotlight();
    return true;
}

bool TutorialActive() {
    return shown->tutorial && shown->tutorial->GetGameObject()->ActiveInHierarchy();
}

} // namespace

Ref<TotalWinsHUDIconView> TotalWinsHUDIconView::Shown() {
    return shown->icon;
}

void TotalWinsHUDIconView::Awake() {
    shown->icon = this;
}

RaceManager& TotalWinsHUDIconView::Race() const {
    return TotalWinsManager::Instance();
}

void TotalWinsHUDIconView::HideTutorialOverlay() {
    if (shown->tutorial) {
        Destroy(shown->tutorial->GetGameObject());
        shown->tutorial = nullptr;
    }
}

void TotalWinsHUDIconView::PresentInfo(const Action<>& closed) {
    TotalWinsInfoView::Present(closed);
}

void TotalWinsHUDIconView::CreateRecord(const Ptr<LeaderboardEventMessage>& event, bool onlyWhenMissing) {
    if (onlyWhenMissing && RaceManager::Record(*event)) {
        return;
    }
    TotalWinsManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
}

RaceHUDIconView::JoinedTimer
TotalWinsHUDIconView::TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const {
    if (rank > kPlaces || record.score < TotalWinsManager::kMaxScore) {
        return JoinedTimer::Ended;
    }
    return _currencyAnimationInProgress ? JoinedTimer::Countdown : JoinedTimer::Open;
}

int TotalWinsHUDIconView::QueuedWins() const {
    return RewardsQueue::Instance().TotalQueuedTotalWinsRace();
}

void TotalWinsHUDIconView::ClearQueuedWins() {
    RewardsQueue::Instance().ClearTotalWinsRace();
}

bool TotalWinsHUDIconView::FlyInLanded(const UserLeaderboardEventMessage& record) {
    const int toGo = TotalWinsManager::kMaxScore - record.score;
    if (toGo >= 1 && toGo <= kWinsCountedDown) {
        if (_messageAnimator) {
            _messageAnimator->SetTrigger(ShowHash);
        }
        if (_messageText) {
            _messageText->SetText(Localize("TOTAL_WINS_RACE_HUD_ICON:MESSAGE", toGo));
        }
        StartCoroutine(HideMessageSoon());
        return false;
    }
    if (toGo <= 0 && LeaderboardEvent::IsCompleted(*_activeEvent)) {
        ShowResultSoon();
        return true;
    }
    return false;
}

Routine TotalWinsHUDIconView::HideMessageSoon() {
    co_yield WaitForSeconds(kMessageSeconds);
    if (_messageAnimator) {
        _messageAnimator->SetTrigger(HideHash);
    }
}

DESCRIBE(TotalWinsHUDIconView) {
    OPTIONAL_FIELD(_messageAnimator);
    OPTIONAL_FIELD(_messageText);
}

DESCRIBE(TotalWinsFTUEView) {}

CONTRIBUTE(HUDIcons, 1600, "total wins", {.templatePath = TotalWinsHUDIconView::kTemplatePath});
CONTRIBUTE(HomePopups, 1500, "total wins", {.stage = HomePopups::Stage::Tutorial, .show = &ShowTutorial});
CONTRIBUTE(HUDTutorials, 1500, "total wins", {.active = &TutorialActive});

} // namespace velmora
