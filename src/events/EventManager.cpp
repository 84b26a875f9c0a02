#include "events/EventManager.h"

#include "app/App.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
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
constexpr std::string_view kEngineExperimentPrefix = "exp648_v";
constexpr int kNewPuzzleVariant = 502;
constexpr int kControlVariant = 118;

struct Caches {
    OrderedMap<std::string, bool> _cacheSupportedVersions;
    std::map<std::pair<std::string, int>, int64_t> _cacheLDStringTimes;
    /// The clock skew for which the local dates' times hold.
    int64_t _cacheLDStringHash = -1;
};

Global<EventManager> instance;
Global<Caches> caches;

/// The skew between the server's clock and the device's.
int64_t TimeSkew() {
    return TimeUtils::ServerTimeNow() - TimeUtils::UnixTime();
}

/// A level costs a life when it starts and gives it back when it is won or left before the first move.
void TakeEnergy(const LevelResult&) {
    if (!App::User().IsInfiniteEnergy()) {
        App::User().AddEnergy(-1);
    }
}

void GiveEnergyBack(const LevelResult&) {
    App::User().AddEnergy(1);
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

bool EventManager::IsActive(int64_t startTime, int64_t endTime) {
    const int64_t now = TimeUtils::ServerTimeNow();
    const int64_t last = TimeUtils::LastKnownServerTimeNow();
    const bool started = last >= startTime || (now >= startTime && last + kEarlyStartSeconds >= startTime);
    return started && now < endTime && last < endTime;
}

bool EventManager::IsCompleted(int64_t endTime) {
    return TimeUtils::ServerTimeNow() >= endTime || TimeUtils::LastKnownServerTimeNow() >= endTime;
}

bool EventManager::GetCachedLDStringTime(const std::string& localStartDate, int localDays, int64_t& time) {
    Caches& cache = *caches;
    if (cache._cacheLDStringHash != TimeSkew()) {
        cache._cacheLDStringHash = TimeSkew();
        cache._cacheLDStringTimes.clear();
        return false;
    }
    const auto found = cache._cacheLDStringTimes.find({localStartDate, localDays});
    if (found == cache._cacheLDStringTimes.end()) {
        return false;
    }
    time = found->second;
    return true;
}

int64_t EventManager::LocalMidnightOfDay(const std::string& localStartDate, int days) {
    if (int64_t cached = 0; GetCachedLDStringTime(localStartDate, days, cached)) {
        return cached;
    }
    const DateTime day = TimeUtils::ParseLDStringToUTC(localStartDate);
    const DateTime shifted = day + std::chrono::days(days);
    const int64_t time =
        GetAdjustedStartOrEndTime(TimeUtils::GetUnixTimeFromDate(TimeUtils::ShiftToLocalMidnightTime(shifted)));
    caches->_cacheLDStringTimes[{localStartDate, days}] = time;
    return time;
}

int64_t EventManager::GetStartDate(const std::string& localStartDate) {
    return LocalMidnightOfDay(localStartDate, 0);
}

int64_t EventManager::GetEndDate(const std::string& localStartDate, int localDays) {
    return LocalMidnightOfDay(localStartDate, localDays);
}

bool EventManager::IsVersionSupported(const std::string& version) {
    if (version.empty()) {
        return true;
    }
    OrderedMap<std::string, bool>& cache = caches->_cacheSupportedVersions;
    if (const auto found = cache.find(version); found != cache.end()) {
        return found->second;
    }
    const bool supported = GameState::CompareVersion(version, AppConfig::VERSION()) <= 0;
    cache[version] = supported;
    return supported;
}

bool EventManager::IsEngineExperimentAdmitted(const std::string& experiment) {
    const std::string tag = Trim(experiment);
    if (tag.empty()) {
        return true;
    }
    if (!tag.starts_with(kEngineExperimentPrefix)) {
        return false;
    }
    const std::optional<int> variant = ParseInt(std::string_view(tag).substr(kEngineExperimentPrefix.size()));
    const bool newEngine = App::User().IsNewPuzzleEngineAndEconomy();
    return variant && ((*variant == kNewPuzzleVariant && newEngine) || (*variant == kControlVariant && !newEngine));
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
    AppUser& user = App::User();
    if (!EventsTabGates::IsEventTab() || user.IsTutorialCompleted(Tutorials::EventsTab) || _eventsTabFTUEActive ||
        EventSchedulerManager::Instance().GetActiveEvents().empty()) {
        return false;
    }
    if (App::Config().GetPortraitMode() < PortraitMode::V2) {
        StartEventsTabFTUE();
        return true;
    }
    user.CompleteTutorial(Tutorials::EventsTab);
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
