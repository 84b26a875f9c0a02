#include "leaderboards/races/threeroundstreak/ThreeRoundStreakHUDIconView.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "home/HomeController.h"
#include "hud/HUDIcons.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakViews.h"
#include "messages/leaderboards/LeaderboardMessages.h"

namespace velmora {

namespace {

struct ShownParts {
    Ref<ThreeRoundStreakHUDIconView> icon;
    Ref<ThreeRoundStreakFTUEView> tutorial;
};

Global<ShownParts> shown;

bool ShowTutorial() {
    ThreeRoundStreakManager& race = ThreeRoundStreakManager::Instance();
    const Ref<ThreeRoundStreakHUDIconView> icon = ThreeRoundStreakHUDIconView::Shown();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    if (!race.IsEnabled() || !App::Config().IsLeaderboard() ||
        App::User().IsTutorialCompleted(Tutorials::ThreeRoundStreak) || !icon || !icon->ActiveEvent() || !hud ||
        shown->tutorial) {
        return false;
    }
    shown->tutorial = hud->LoadHUDPrefab<ThreeRoundStreakFTUEView>(ThreeRoundStreakFTUEView::kTemplatePath);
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

Ref<ThreeRoundStreakHUDIconView> ThreeRoundStreakHUDIconView::Shown() {
    return shown->icon;
}

void ThreeRoundStreakHUDIconView::Awake() {
    shown->icon = this;
}

RaceManager& ThreeRoundStreakHUDIconView::Race() const {
    return ThreeRoundStreakManager::Instance();
}

void ThreeRoundStreakHUDIconView::HideTutorialOverlay() {
    if (shown->tutorial) {
        Destroy(shown->tutorial->GetGameObject());
        shown->tutorial = nullptr;
    }
}

void ThreeRoundStreakHUDIconView::PresentInfo(const Action<>& closed) {
    ThreeRoundStreakInfoView::Present(closed);
}

void ThreeRoundStreakHUDIconView::CreateRecord(const Ptr<LeaderboardEventMessage>& event, bool onlyWhenMissing) {
    if (onlyWhenMissing && RaceManager::Record(*event)) {
        return;
    }
    ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(*event, 0, 0);
}

RaceHUDIconView::JoinedTimer
ThreeRoundStreakHUDIconView::TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage&) const {
    if (rank <= 1) {
        return JoinedTimer::Ended;
    }
    return _currencyAnimationInProgress ? JoinedTimer::Countdown : JoinedTimer::Open;
}

int ThreeRoundStreakHUDIconView::QueuedWins() const {
    return RewardsQueue::Instance().TotalQueuedThreeWinStreakRace();
}

void ThreeRoundStreakHUDIconView::ClearQueuedWins() {
    RewardsQueue::Instance().ClearThreeWinStreakRace();
}

bool ThreeRoundStreakHUDIconView::FlyInLanded(const UserLeaderboardEventMessage& record) {
    if (record.score > 0 && LeaderboardEvent::IsCompleted(*_activeEvent)) {
        ShowResultSoon();
        return true;
    }
    return false;
}

DESCRIBE(ThreeRoundStreakHUDIconView) {}

DESCRIBE(ThreeRoundStreakFTUEView) {}

CONTRIBUTE(HUDIcons, 1800, "three round streak", {.templatePath = ThreeRoundStreakHUDIconView::kTemplatePath});
CONTRIBUTE(HomePopups, 1700, "three round streak", {.stage = HomePopups::Stage::Tutorial, .show = &ShowTutorial});
CONTRIBUTE(HUDTutorials, 1700, "three round streak", {.active = &TutorialActive});

} // namespace velmora
