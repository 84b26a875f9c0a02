/*
 * Works out from the saved tile and time of the last collection whether a bonus is due, and opens
 * the dialog for its tile. ShowPopupIfNeeded asks DueTile, which compares local weekdays and
 * leaves the choice of tile to CalculateCollectionDay. RecordCollected writes the two values that
 * the next check reads; the manager itself holds no state.
 */
#include "decor/dailybonus/DailyBonusManager.h"

#include "app/App.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "decor/dailybonus/DailyBonusGates.h"
#include "decor/dailybonus/DailyBonusView.h"
#include "engine/core/Time.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

/// 1 January 1970 was a Thursday: day 4 when Sunday is 0.
constexpr int64_t kEpochWeekday = 4;

// Rounds down where plain division rounds toward zero, so a moment before 1970 falls in the right
// day: -1 / 86400 is 0, and the negative remainder takes it to -1. The divisor must be positive.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// A moment in the player's own zone, with the offset that the zone had then.
int64_t LocalTime(int64_t unixSeconds) {
    return unixSeconds + Clock::UtcOffsetSeconds(unixSeconds);
}

} // namespace

DailyBonusManager& DailyBonusManager::Instance() {
    static DailyBonusManager instance;
    return instance;
}

bool DailyBonusManager::IsEnabled() const {
    return DailyBonusGates::IsDailyBonusEnabled() && PlayerLevel() >= kMinLevel &&
           UserAccount().IsNewPuzzleEngineAndEconomy();
}

const std::vector<std::vector<Ptr<RewardItemMessage>>>& DailyBonusManager::DailyBonusRewardsByDay() {
    std::vector<AppConfig::RewardList>& byDay = AppConfig::DailyBonusRewardsByDay();
    static bool gemDripAdded = false;
    // The list belongs to AppConfig and is changed in place, so the flag lets the extra reward in
    // only once; without it each call would insert another.
    if (Experiment792_ArcticGemDrip::Enabled() && !std::exchange(gemDripAdded, true)) {
        const auto [tile, reward] = AppConfig::DailyBonusGemDripAddition();
        if (tile >= 0 && tile < std::ssize(byDay) && reward) {
            byDay[tile].insert(byDay[tile].begin(), reward);
        }
    }
    return byDay;
}

int DailyBonusManager::CalculateDayOfTheWeek(int64_t localTime) {
    const int64_t sundayFirst = (FloorDiv(localTime, kSecondsInDay) + kEpochWeekday) % kDaysInWeek;
    // Turns Sunday-first into Monday-first: day 0 of 1970 gives (0 + 4) % 7 = 4, then (4 + 6) % 7
    // = 3, a Thursday.
    return static_cast<int>((sundayFirst + kDaysInWeek - 1) % kDaysInWeek);
}

int DailyBonusManager::CalculateCollectionDay(int dayOfTheWeek, int previousCollectionDayOfTheWeek) const {
    const UserStateMessage& user = *App::State()->user;
    // After tile 0 on a Monday, a Wednesday gives 0 < 2 and so tile 1; a Monday after a Sunday
    // fails 6 < 0 and starts at tile 0. A time of 0 means that nothing was collected yet.
    if (previousCollectionDayOfTheWeek < dayOfTheWeek && user.dailyBonusCollectionTime != 0) {
        return (user.dailyBonusDay + 1) % kDaysInWeek;
    }
    return 0;
}

// The bonus is offered once for each calendar day of the player's own zone, wherever that zone lies: the day of the
// last collection and today's are both counted in local time.
void DailyBonusManager::RecordCollected(int day) {
    UserStateMessage& user = *App::State()->user;
    user.dailyBonusDay = day;
    user.dailyBonusCollectionTime = static_cast<int>(TimeUtils::ServerTimeNow());
}

int DailyBonusManager::DueTile(int64_t serverNow) const {
    const UserStateMessage& user = *App::State()->user;
    const int64_t collected = user.dailyBonusCollectionTime;
    // A clock that reads earlier than the last collection pays nothing.
    if (serverNow < collected) {
        return -1;
    }
    const int64_t localNow = LocalTime(serverNow);
    const int64_t localCollected = LocalTime(collected);
    const int today = CalculateDayOfTheWeek(localNow);
    const int previous = CalculateDayOfTheWeek(localCollected);
    // The weekday alone would also match a week later, so the two moments must lie less than a day
    // apart as well.
    if (collected != 0 && today == previous && localNow - localCollected < kSecondsInDay) {
        return -1;
    }
    return CalculateCollectionDay(today, previous);
}

bool DailyBonusManager::ShowPopupIfNeeded() {
    if (!IsEnabled() || DailyBonusRewardsByDay().empty()) {
        return false;
    }
    const int tile = DueTile(TimeUtils::ServerTimeNow());
    if (tile < 0) {
        return false;
    }
    DailyBonusView::Present(tile);
    return true;
}

} // namespace velmora
