#include "lte/LTEUnlockManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "events/EventManager.h"
#include "lte/LTE.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockEvents.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora::LTEUnlockManager {

namespace {

bool IsLTEWeekend(const LTEUnlockEventMessage& event) {
    return event.eventType == EnumName(LTEUnlockEventType::LTE);
}

int64_t StartTime(const LTEUnlockEventMessage& event) {
    return EventManager::GetStartDate(event.localStartDate);
}

int64_t EndTime(const LTEUnlockEventMessage& event) {
    return EventManager::GetEndDate(event.localStartDate, event.localDays);
}

bool IsEligibleForBaseFeature(const LTEUnlockEventMessage& event) {
    return IsLTEWeekend(event) ? LTEGates::IsLTERoom() : LTEGates::IsDIY();
}

bool IsEligibleForUnlock(const LTEUnlockEventMessage& event) {
    return App::User().IsTutorialCompleted(IsLTEWeekend(event) ? Tutorials::LTEEnterEpisode
                                                               : Tutorials::DIYEnterEpisode);
}

bool IsOfKind(const LTEUnlockEventMessage& event, int64_t expansionId) {
    return IsLTEWeekend(event) ? ExpansionMessage::IsLTERoom(expansionId) : ExpansionMessage::IsDIY(expansionId);
}

/// An event of the weekend's kind that runs across it leaves its tickets to the weekend.
void TakeOverTickets(const LTEUnlockEventMessage& event, UserLTEUnlockEventMessage& record) {
    const int64_t start = StartTime(event);
    const int64_t end = EndTime(event);
    for (const Ptr<LTE>& lte : LTEManager::Instance().LTEs()) {
        if (!IsOfKind(event, lte->expansionId) || !(lte->startTime < end && start < lte->endTime)) {
            continue;
        }
        if (const Ptr<UserLTEMessage> own = lte->UserLTE()) {
            record.tickets = own->tickets;
            record.ticketsEarned = own->ticketsEarned;
        }
        return;
    }
}

Ptr<UserLTEUnlockEventMessage> StartRecord(const LTEUnlockEventMessage& event) {
    Reset();
    AppUser& user = App::User();
    auto record = New<UserLTEUnlockEventMessage>();
    record->eventId = event.id;
    record->startLevel = user.Level();
    record->isEligible = IsEligibleForUnlock(event);
    user.User()->unlockLTE = record;
    if (record->isEligible) {
        TakeOverTickets(event, *record);
        user.User()->tutorials[int(IsLTEWeekend(event) ? Tutorials::LTEUnlock : Tutorials::DIYUnlock)] = false;
    }
    return record;
}

} // namespace

Ptr<LTEUnlockEventMessage> ActiveEvent() {
    for (const Ptr<LTEUnlockEventMessage>& event : LTEUnlockEvents()) {
        if (event && EventManager::IsActive(StartTime(*event), EndTime(*event))) {
            return IsEligibleForBaseFeature(*event) ? event : nullptr;
        }
    }
    return nullptr;
}

Ptr<UserLTEUnlockEventMessage> UserEvent() {
    const Ptr<LTEUnlockEventMessage> event = ActiveEvent();
    if (!event) {
        return nullptr;
    }
    Ptr<UserLTEUnlockEventMessage> record = App::User().User()->unlockLTE;
    if (!record || record->eventId != event->id) {
        record = StartRecord(*event);
    }
    if (record->isEligible) {
        return record;
    }
    if (record->unlockedLTEs.empty()) {
        return nullptr;
    }
    record->isInitialized = record->isEligible = true;
    return record;
}

Ptr<LTEUnlockEventMessage> NextEvent() {
    const int64_t now = TimeUtils::ServerTimeNow();
    Ptr<LTEUnlockEventMessage> next;
    for (const Ptr<LTEUnlockEventMessage>& event : LTEUnlockEvents()) {
        if (event && StartTime(*event) > now && (!next || StartTime(*event) < StartTime(*next))) {
            next = event;
        }
    }
    return next && IsEligibleForUnlock(*next) ? next : nullptr;
}

bool ShouldHide(const LTEUnlockEventMessage& weekend, const LTEMessage& message) {
    return IsEligibleForUnlock(weekend) && IsOfKind(weekend, message.expansionId) &&
           message.startTime < EndTime(weekend) && StartTime(weekend) < message.endTime;
}

bool IsActive() {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record && record->isInitialized;
}

void Reset() {
    // TODO(lte): the eligible events and the unlocked rooms, cached until here once the weekend unlocks rooms.
}

bool IsUnlocked(const LTE& lte) {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record && record->isInitialized && record->unlockedLTEs.contains(lte.id);
}

bool ShouldBeHidden(const LTE& lte) {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record && record->isEligible && !IsUnlocked(lte);
}

bool IsCheaperExpansion(int64_t expansionId) {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record && record->cheaperExpansions.contains(expansionId);
}

int64_t LastVisitedLTEExpansion() {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record ? record->lastVisitedLTEExpansion : 0;
}

int Tickets() {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record ? record->tickets : 0;
}

int EarnedTickets() {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record ? record->ticketsEarned : 0;
}

void EarnTickets(int amount) {
    if (const Ptr<UserLTEUnlockEventMessage> record = UserEvent()) {
        record->tickets += amount;
        record->ticketsEarned += amount;
    }
}

void SpendTickets(int amount) {
    if (const Ptr<UserLTEUnlockEventMessage> record = UserEvent()) {
        record->tickets -= amount;
        ++record->cellsCompleted;
    }
}

void DebugSetTickets(int amount) {
    if (const Ptr<UserLTEUnlockEventMessage> record = UserEvent()) {
        record->tickets = amount;
    }
}

} // namespace velmora::LTEUnlockManager
