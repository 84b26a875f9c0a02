/*
 * Answers the clock, version and experiment questions that scheduled events share, and passes the
 * events tab's calls on to EventsView. Start and end dates both come from LocalMidnightOfDay,
 * which keeps each computed time until the skew between the server's and the device's clock
 * changes. IsActive and IsCompleted then weigh such times against two clocks, the current server
 * time and the last known one. Version answers are cached too, but do not depend on the clock and
 * stay for the whole run.
 */
#include "events/EventsService.h"

#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "engine/core/Global.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "events/tab/EventsView.h"
#include "hud/HUDView.h"
#include "services/time/TimeUtils.h"

#include <map>

namespace velmora {

namespace {

constexpr std::string_view kEngineExperimentPrefix = "exp648_v";
constexpr int kNewPuzzleVariant = 502;
constexpr int kControlVariant = 118;

struct Caches {
    OrderedMap<std::string, bool> _cacheSupportedVersions;
    // Keyed by the date text and the days added to it, so an event's start (0 days) and its end
    // are separate entries.
    std::map<std::pair<std::string, int>, int64_t> _cacheLDStringTimes;
    /// The clock skew for which the local dates' times hold.
    int64_t _cacheLDStringHash = -1;
};

Global<Caches> caches;

/// The skew between the server's clock and the device's.
int64_t TimeSkew() {
    return TimeUtils::ServerTimeNow() - TimeUtils::UnixTime();
}

/// A time worked out before, while the backend's clock skew has stayed the same.
bool GetCachedLDStringTime(const std::string& localStartDate, int localDays, int64_t& time) {
    Caches& cache = *caches;
    // A changed skew makes every stored time doubtful, so all are dropped at once and the caller
    // works its own out again.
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

// The days are added to the calendar date before the shift to local midnight. With 3 days,
// "LD:2024-03-01" gives the local midnight that begins 4 March, so the end is exclusive. The
// result is cut to the full hour: a midnight that falls at 18:30 UTC becomes 18:00.
int64_t LocalMidnightOfDay(const std::string& localStartDate, int days) {
    if (int64_t cached = 0; GetCachedLDStringTime(localStartDate, days, cached)) {
        return cached;
    }
    const DateTime day = TimeUtils::ParseLDStringToUTC(localStartDate);
    const DateTime shifted = day + std::chrono::days(days);
    const int64_t time = EventsService::GetAdjustedStartOrEndTime(
        TimeUtils::GetUnixTimeFromDate(TimeUtils::ShiftToLocalMidnightTime(shifted)));
    caches->_cacheLDStringTimes[{localStartDate, days}] = time;
    return time;
}

} // namespace

namespace EventsService {

// The start is lenient and the end strict. With a last known time of 1000 and a current time of
// 1300, a start at 1255 counts as reached, because 1000 + 255 covers it, but a start at 1256 does
// not. For the end, either clock reaching it is enough to stop the event.
bool IsActive(int64_t startTime, int64_t endTime) {
    const int64_t now = TimeUtils::ServerTimeNow();
    const int64_t last = TimeUtils::LastKnownServerTimeNow();
    const bool started = last >= startTime || (now >= startTime && last + kEarlyStartSeconds >= startTime);
    return started && now < endTime && last < endTime;
}

// Uses the same end test as IsActive, so the two are never both true for one end time and the same
// clock readings. An event that has not started is neither.
bool IsCompleted(int64_t endTime) {
    return TimeUtils::ServerTimeNow() >= endTime || TimeUtils::LastKnownServerTimeNow() >= endTime;
}

int64_t GetStartDate(const std::string& localStartDate) {
    return LocalMidnightOfDay(localStartDate, 0);
}

int64_t GetEndDate(const std::string& localStartDate, int localDays) {
    return LocalMidnightOfDay(localStartDate, localDays);
}

bool IsVersionSupported(const std::string& version) {
    if (version.empty()) {
        return true;
    }
    OrderedMap<std::string, bool>& cache = caches->_cacheSupportedVersions;
    if (const auto found = cache.find(version); found != cache.end()) {
        return found->second;
    }
    // The wanted version comes first, so a result of 0 or less means that it is no newer than the
    // app.
    const bool supported = GameState::CompareVersion(version, AppConfig::VERSION()) <= 0;
    cache[version] = supported;
    return supported;
}

bool IsEngineExperimentAdmitted(const std::string& experiment) {
    const std::string tag = Trim(experiment);
    if (tag.empty()) {
        return true;
    }
    if (!tag.starts_with(kEngineExperimentPrefix)) {
        return false;
    }
    // A prefix with no readable number after it leaves this empty, which admits nobody.
    const std::optional<int> variant = ParseInt(std::string_view(tag).substr(kEngineExperimentPrefix.size()));
    const bool newEngine = UserAccount().IsNewPuzzleEngineAndEconomy();
    return variant && ((*variant == kNewPuzzleVariant && newEngine) || (*variant == kControlVariant && !newEngine));
}

bool TabShows() {
    return EventsView::CanShow();
}

void PresentInTab(const Ptr<IEventsTabEvent>& event) {
    EventsView::Present(event);
}

Ref<HUDView> HomeHUD() {
    return EventsView::HomeHUD();
}

} // namespace EventsService

} // namespace velmora
