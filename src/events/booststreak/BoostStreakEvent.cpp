/*
 * Answers what a boost streak event means for this player, by combining the event with the single
 * saved record that the player holds. Each answer goes through UserEvent, which yields the record
 * only when its id matches the event. With a matching record, dates come from the record; without
 * one, they are worked out from the schedule. The permanent streak skips both and gets dates that
 * move along with the clock.
 */
#include "events/booststreak/BoostStreakEvent.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "events/EventsService.h"
#include "events/booststreak/BoostStreakRewards.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"

namespace velmora::BoostStreakEvent {

namespace {

// One day in seconds. The permanent streak's start and end lie this far on either side of now, so
// now is always inside.
constexpr int64_t kAlwaysOnMargin = 86'400;
constexpr int kAlwaysOnId = -1;

// Stages count from 1 and the table from 0: level 1 reads stages[0]. Level 0 and levels past the
// table give null, which callers must check.
const Ptr<BoostStreakLevelRewardMessage> StageOf(int level) {
    const auto& stages = BoostStreakRewards::Stages();
    return level >= 1 && level <= std::ssize(stages) ? stages[level - 1] : nullptr;
}

} // namespace

// The player has one record at a time, so a record left from another streak must not lend its
// stage or dates to this event.
Ptr<UserBoostStreakEventMessage> UserEvent(const BoostStreakEventMessage& event) {
    const Ptr<UserStateMessage> user = App::User().User();
    return user && kSavedBoostStreak.Of(user) && kSavedBoostStreak.Of(user)->id == event.id ? kSavedBoostStreak.Of(user)
                                                                                            : nullptr;
}

bool IsAlwaysOn(const BoostStreakEventMessage& event) {
    return event.id == kAlwaysOnId;
}

int Level(const BoostStreakEventMessage& event) {
    const Ptr<UserBoostStreakEventMessage> record = UserEvent(event);
    return record ? record->level : 0;
}

// Does nothing without a matching record. It neither limits the level to the stages there are nor
// saves the user.
void SetLevel(const BoostStreakEventMessage& event, int level) {
    if (const Ptr<UserBoostStreakEventMessage> record = UserEvent(event)) {
        record->level = level;
    }
}

int64_t StartTime(const BoostStreakEventMessage& event) {
    if (IsAlwaysOn(event)) {
        return TimeUtils::ServerTimeNow() - kAlwaysOnMargin;
    }
    const Ptr<UserBoostStreakEventMessage> record = UserEvent(event);
    // The dates noted on joining win over the schedule, so a later change of the entry or of the
    // clock skew does not move a streak under way.
    return record ? record->startTime : EventsService::GetStartDate(event.localStartDate);
}

int64_t EndTime(const BoostStreakEventMessage& event) {
    if (IsAlwaysOn(event)) {
        return TimeUtils::ServerTimeNow() + kAlwaysOnMargin;
    }
    const Ptr<UserBoostStreakEventMessage> record = UserEvent(event);
    return record ? record->endTime : EventsService::GetEndDate(event.localStartDate, event.localDays);
}

bool IsActive(const BoostStreakEventMessage& event) {
    return IsAlwaysOn(event) || EventsService::IsActive(StartTime(event), EndTime(event));
}

int Penalty(const BoostStreakEventMessage& event) {
    // Level would already be 0 without a record, and StageOf gives null for 0, so both cases end
    // in no penalty.
    const Ptr<BoostStreakLevelRewardMessage> stage = UserEvent(event) ? StageOf(Level(event)) : nullptr;
    return stage ? stage->penalty : 0;
}

int BoxIDForLevel(int level) {
    const Ptr<BoostStreakLevelRewardMessage> stage = StageOf(level);
    return stage ? stage->boxID : 0;
}

int BoxID(const BoostStreakEventMessage& event) {
    return BoxIDForLevel(Level(event));
}

int MaxLevel() {
    return static_cast<int>(BoostStreakRewards::Stages().size());
}

std::string EventUIImage(const BoostStreakEventMessage& event) {
    // The level follows a fixed 0, so stage 2 gives "BoostEvent_ThreeStages_02", with "_Arctic"
    // added in the new economy.
    return Concat("eventArt/booststreak/BoostEvent_ThreeStages_0", Level(event),
                  UserAccount().IsNewPuzzleEngineAndEconomy() ? "_Arctic" : "");
}

std::string Name(const BoostStreakEventMessage& event) {
    return Concat("BoostStreak", event.id);
}

// Reads the schedule's date even when the player has joined, so joining does not change the order.
int64_t SortableStartTime(const BoostStreakEventMessage& event) {
    const DateTime day = TimeUtils::ParseLDStringToUTC(event.localStartDate);
    return TimeUtils::GetUnixTimeFromDate(TimeUtils::ShiftToLocalMidnightTime(day));
}

} // namespace velmora::BoostStreakEvent
