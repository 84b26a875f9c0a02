#include "app/control/EarthDayManager.h"

#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

constexpr char kEarthDay2024[] = "LD:2024-04-22";
constexpr int kPreviewDays = 4;

int64_t LocalMidnightAfter(int days) {
    const DateTime day = TimeUtils::ParseLDStringToUTC(kEarthDay2024);
    // From noon, so that a change of the clocks cannot move it to another day.
    return TimeUtils::LocalPreviousMidnightForTime(TimeUtils::GetUnixTimeFromDate(day) + days * TimeUtils::Day +
                                                   TimeUtils::Day / 2);
}

} // namespace

int64_t EarthDayManager::StartDate() {
    return LocalMidnightAfter(0);
}

int64_t EarthDayManager::EndDate() {
    return LocalMidnightAfter(1);
}

int64_t EarthDayManager::PreviewDate() {
    return LocalMidnightAfter(-kPreviewDays);
}

std::string EarthDayManager::StartsInFormatter(int64_t seconds) {
    return "Starts in " + TimeUtils::FormatTwoDigitDHMSString(seconds);
}

} // namespace velmora
