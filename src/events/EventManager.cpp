#include "events/EventManager.h"

#include "app/App.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Strings.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/tab/EventsTabGates.h"
#include "events/tab/EventsView.h"
#include "game/dialogs/LevelWinRows.h"
#include "hud/HomePopups.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

constexpr const char* kEventsFTUEView = "events/commonui/EventsFTUEView";

Global<EventManager> instance;

/// A level costs a life when it starts and gives it back when it is won or left before the first move.
void TakeEnergy(const LevelResult&) {
    if (!UserLives().IsInfiniteEnergy()) {
        UserLives().AddEnergy(-1);
    }
}

void GiveEnergyBack(const LevelResult&) {
    UserLives().AddEnergy(1);
}

/// The dialogs of starting and ending events after a won level's pickups, one after another until none is left.
class PopupsAfterWin final : public Object {
public:
    explicit PopupsAfterWin(Action<> then) : _then(std::move(then)) {}

    /// A dialog that closes within the call asks for the next one from this loop, not from inside the call.
    void ShowNext() {
        for (;;) {
            _callReturned = _closedInCall = false;
            const Action<> closed = BindOwning(this, [this] {
                if (_callReturned) {
                    ShowNext();
                } else {
                    _closedInCall = true;
                }
            });
            const bool shown = EventManager::Instance().ShowHighPriorityPopupsIfNeeded(closed, true);
            _callReturned = true;
            if (!shown) {
                _then.InvokeIfSet();
                return;
            }
            if (!_closedInCall) {
                return;
            }
        }
    }

private:
    Action<> _then;
    bool _callReturned = false;
    bool _closedInCall = false;
};

void ShowPopupsAfterWin(const LevelResult&, const Action<>& then) {
    New<PopupsAfterWin>(then)->ShowNext();
}

} // namespace

EventManager& EventManager::Instance() {
    return *instance;
}

void EventManager::OnPuzzleGameStart(const LevelResult& level) {
    LevelHooks::Tell(level, &LevelHooks::Entry::started);
}

void EventManager::OnPuzzleGameWin(const LevelResult& level) {
    LevelHooks::Tell(level, &LevelHooks::Entry::won);
}

void EventManager::OnPuzzleGameEarlyExit(const LevelResult& level) {
    LevelHooks::Tell(level, &LevelHooks::Entry::exitedEarly);
}

void EventManager::OnPuzzleGameLose(const LevelResult& level) {
    LevelHooks::Tell(level, &LevelHooks::Entry::lost);
}

bool EventManager::CanShowEventPopup(bool highPriority) {
    return HomePopups::MayShow(highPriority);
}

void EventManager::RecordEventPopup() {
    HomePopups::Showed();
}

bool EventManager::ShowHighPriorityPopupsIfNeeded(const Action<>& completionHandler, bool portrait) {
    for (const auto& item : Contributions<EventPopups>::All()) {
        if (item.entry.showHighPriority && item.entry.showHighPriority(completionHandler, portrait)) {
            return true;
        }
    }
    completionHandler.InvokeIfSet();
    return false;
}

bool EventManager::ShowEventsTabFTUEIfNeeded() {
    if (!EventsTabGates::IsEventTab() || HasCompletedTutorial(Tutorials::EventsTab) || _eventsTabFTUEActive ||
        EventSchedulerManager::Instance().GetActiveEvents().empty()) {
        return false;
    }
    if (App::Config().GetPortraitMode() < PortraitMode::V2) {
        StartEventsTabFTUE();
        return true;
    }
    UserTutorials().Complete(Tutorials::EventsTab);
    return false;
}

void EventManager::StartEventsTabFTUE() {
    _eventsTabFTUEActive = true;
    // The prompt's close lights the events button; its tap opens the tab, whose own tutorial then runs.
    BasicDialogViewController<Dialog>::Present(kEventsFTUEView, {}, [](Ref<Dialog>) { EventsView::PointAtFromHome(); });
}

CONTRIBUTE(LevelWinSteps, 1000, "event popups", {.show = &ShowPopupsAfterWin, .afterPickups = true});
CONTRIBUTE(LevelEventHubs, 100, "live events", {.instance = []() -> LevelEvents& { return EventManager::Instance(); }});
CONTRIBUTE(LevelHooks, 100, "energy", {.started = &TakeEnergy, .won = &GiveEnergyBack, .exitedEarly = &GiveEnergyBack});

} // namespace velmora
