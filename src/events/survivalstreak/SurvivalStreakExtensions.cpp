/*
 * Works out whether an event or a player's streak is active and how much time it has left. An
 * event's bounds come from its local start date and number of days; a player's streak is judged by
 * its endTime alone, with the cooldown counted on from there.
 */
#include "events/survivalstreak/SurvivalStreakExtensions.h"

#include "events/EventsService.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace SurvivalStreakEventMessageExtensions {

int64_t StartTime(const Ptr<SurvivalStreakEventMessage>& event) {
    return event ? EventsService::GetStartDate(event->localStartDate) : 0;
}

int64_t EndTime(const Ptr<SurvivalStreakEventMessage>& event) {
    return event ? EventsService::GetEndDate(event->localStartDate, event->localDays) : 0;
}

bool IsActive(const Ptr<SurvivalStreakEventMessage>& event) {
    return event && EventsService::IsActive(StartTime(event), EndTime(event));
}

int64_t TimeRemaining(const Ptr<SurvivalStreakEventMessage>& event) {
    return event ? std::max<int64_t>(EndTime(event) - TimeUtils::ServerTimeNow(), 0) : 0;
}

} // namespace SurvivalStreakEventMessageExtensions

namespace UserSurvivalStreakEventMessageExtensions {

bool IsActive(const Ptr<UserSurvivalStreakEventMessage>& userEvent) {
    // An endTime of 0 or less counts as no streak.
    return userEvent && userEvent->endTime > 0 && !EventsService::IsCompleted(userEvent->endTime);
}

int64_t TimeRemaining(const Ptr<UserSurvivalStreakEventMessage>& userEvent) {
    return userEvent ? std::max<int64_t>(userEvent->endTime - TimeUtils::ServerTimeNow(), 0) : 0;
}

bool IsInCooldown(const Ptr<UserSurvivalStreakEventMessage>& userEvent) {
    // Only the far end is checked, so this is true during the streak as well. With an endTime of
    // 1000 and a cooldown of, say, 100, a clock at 900 already gives true, and 1100 gives false.
    return userEvent && userEvent->endTime >= 1 &&
           TimeUtils::ServerTimeNow() < userEvent->endTime + SurvivalStreakManager::kCooldownDuration;
}

int64_t CooldownTimeRemaining(const Ptr<UserSurvivalStreakEventMessage>& userEvent) {
    // Measured from now to the end of the cooldown: in the same example 200 at 900, 50 at 1050,
    // and 0 from 1100 on.
    return userEvent
               ? std::max<int64_t>(
                     userEvent->endTime + SurvivalStreakManager::kCooldownDuration - TimeUtils::ServerTimeNow(), 0)
               : 0;
}

} // namespace UserSurvivalStreakEventMessageExtensions

} // namespace velmora
