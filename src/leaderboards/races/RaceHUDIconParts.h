#pragma once

// The definitions of `RaceHUDIcon`, for the one source file of each race that instantiates it.

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "hud/HUDView.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/RaceHUDIconView.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "profile/UpdateProfileView.h"

namespace velmora {

namespace detail {

/// The race's icon and first look on the HUD, one of each.
template <class Icon, class Tutorial>
struct ShownRaceIcon {
    Ref<Icon> icon;
    Ref<Tutorial> tutorial;
};

template <class Icon, class Parts>
ShownRaceIcon<Icon, typename Parts::Tutorial>& ShownOnHUD() {
    static Global<ShownRaceIcon<Icon, typename Parts::Tutorial>> shown;
    return *shown;
}

} // namespace detail

template <class Icon, class Parts>
Ref<Icon> RaceHUDIcon<Icon, Parts>::Shown() {
    return detail::ShownOnHUD<Icon, Parts>().icon;
}

template <class Icon, class Parts>
void RaceHUDIcon<Icon, Parts>::Awake() {
    detail::ShownOnHUD<Icon, Parts>().icon = static_cast<Icon*>(this);
}

template <class Icon, class Parts>
RaceManager& RaceHUDIcon<Icon, Parts>::Race() const {
    return Parts::Manager::Instance();
}

template <class Icon, class Parts>
Ptr<LeaderboardEventMessage> RaceHUDIcon<Icon, Parts>::ChooseEvent() {
    return RaceHUDIconView::ChooseEvent(Parts::Manager::Instance(), Parts::kRules);
}

template <class Icon, class Parts>
void RaceHUDIcon<Icon, Parts>::HideTutorialOverlay() {
    auto& shown = detail::ShownOnHUD<Icon, Parts>();
    if (const auto tutorial = std::exchange(shown.tutorial, nullptr)) {
        Destroy(tutorial->GetGameObject());
    }
}

template <class Icon, class Parts>
int RaceHUDIcon<Icon, Parts>::QueuedWins() const {
    return Locate<RewardsQueue>().TotalQueued(Parts::kQueuedWins);
}

template <class Icon, class Parts>
void RaceHUDIcon<Icon, Parts>::ClearQueuedWins() {
    Locate<RewardsQueue>().Clear(Parts::kQueuedWins);
}

template <class Icon, class Parts>
void RaceHUDIcon<Icon, Parts>::Open(const Ptr<LeaderboardEventMessage>& event) {
    if (!event) {
        return;
    }
    if (Parts::Manager::Instance().CompleteFTUEIfNeeded()) {
        Parts::Info::Present([event] {
            // A player who joined from the events tab before ever tapping the icon goes on to the board or the
            // result; an intro would offer a race that is already theirs, or already over.
            if (const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(*event);
                record && record->bucketID > 0) {
                Open(event);
                return;
            }
            Parts::MakeRecord(*event);
            ScoreLeaderboardIntroView::Present(event, {});
        });
        return;
    }
    if (!RaceManager::HasProfileName()) {
        UpdateProfileView::Present([event] {
            if (RaceManager::HasProfileName()) {
                Open(event);
            }
        });
        return;
    }
    const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(*event);
    if (record && record->bucketID > 0) {
        if (LeaderboardEvent::IsCompleted(*event)) {
            LeaderboardManager::Instance().ShowResult(event->id, true, {});
        } else {
            ScoreLeaderboardView::PresentActiveEvent(event, nullptr, false, false, {});
        }
        return;
    }
    if (!record || !Parts::kRules.keepsUnjoinedRecord) {
        Parts::MakeRecord(*event);
    }
    ScoreLeaderboardIntroView::Present(event, {});
}

template <class Icon, class Parts>
bool RaceHUDIcon<Icon, Parts>::ShowTutorial() {
    auto& shown = detail::ShownOnHUD<Icon, Parts>();
    RaceManager& race = Parts::Manager::Instance();
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!race.IsEnabled() || !LeaderboardGates::IsLeaderboard() || race.IsTutorialCompleted() || !shown.icon ||
        !shown.icon->ActiveEvent() || !shown.icon->GetGameObject()->ActiveInHierarchy() || !hud || shown.tutorial) {
        return false;
    }
    // A player who joined from the events' introduction already knows the race: pointing at its icon would teach
    // what they have done.
    if (const Ptr<UserLeaderboardEventMessage> record = RaceManager::Record(*shown.icon->ActiveEvent());
        record && record->bucketID > 0) {
        race.CompleteFTUEIfNeeded();
        return false;
    }
    shown.tutorial = hud->template LoadHUDPrefab<typename Parts::Tutorial>(Parts::Tutorial::kTemplatePath);
    if (!shown.tutorial) {
        return false;
    }
    shown.tutorial->Config(hud, shown.icon->GetTransform());
    // The note holds the rest of the home until this icon is pressed.
    hud->EnableHUDIcon(shown.icon);
    shown.icon->ShowFTUESpotlight();
    return true;
}

template <class Icon, class Parts>
bool RaceHUDIcon<Icon, Parts>::TutorialActive() {
    const auto& tutorial = detail::ShownOnHUD<Icon, Parts>().tutorial;
    return tutorial && tutorial->GetGameObject()->ActiveInHierarchy();
}

} // namespace velmora
