/*
 * Runs the unlock weekends: finds the scheduled one, keeps the player's saved record of it, opens
 * past events and shows the popups. UserEvent is the centre; it creates or replaces the record
 * when the weekend changes, and most other functions go through it. UnlockIfNeeded must succeed
 * once before IsActive is true, as it marks the record initialised. Finishing a room numbers it
 * and tops up the open ones. The caches hold only derived data and can be dropped at any time,
 * whereas progress lives in the saved record.
 */
#include "lte/LTEUnlockManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/game/ConfigEnums.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "events/EventsService.h"
#include "home/rooms/RepeatedExpansionManager.h"
#include "hud/HomePopups.h"
#include "lte/LTE.h"
#include "lte/LTEEventDialogs.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockEvents.h"
#include "lte/PlayerLTE.h"
#include "lte/RepeatedLTEManager.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "store/shared/CountdownView.h"
#include "ui/dialogs/BasicDialogViewController.h"

#include <algorithm>
#include <optional>

namespace velmora::LTEUnlockManager {

namespace {

/// Copies are made of rooms that no event of the player's has used for a year.
constexpr int64_t kCopyAfter = 31'536'000;
// Only the first rooms entered count towards this; later ones are not added and none is replaced.
constexpr size_t kMaxCheaperExpansions = 5;
/// Portrait layouts whose screens have no place for the weekends.
constexpr PortraitMode kFirstUnsupportedLayout = PortraitMode::V2;
constexpr PortraitMode kLastUnsupportedLayout = PortraitMode::V2_6;

// An empty optional means not computed yet, which differs from a computed but empty list. The flag
// keeps UnlockIfNeeded from repeating its work until the next Reset.
struct Caches {
    std::optional<std::vector<Ptr<LTEMessage>>> eligibleLTEs;
    std::optional<std::set<int64_t>> unlockedBaseExpansions;
    bool hasUnlockedLTEs = false;
};

Global<Caches> caches;

bool IsLTEWeekend(const LTEUnlockEventMessage& event) {
    return IsLTEUnlock(event);
}

// A weekend whose type is not LTE is treated as a furniture weekend.
bool IsOfKind(const LTEUnlockEventMessage& event, int64_t expansionId) {
    return IsLTEWeekend(event) ? ExpansionMessage::IsLTERoom(expansionId) : ExpansionMessage::IsDIY(expansionId);
}

/// An event of the weekend's kind that runs across it leaves its tickets to the weekend.
void TakeOverTickets(const LTEUnlockEventMessage& event, UserLTEUnlockEventMessage& record) {
    const int64_t start = StartTime(event);
    const int64_t end = EndTime(event);
    for (const Ptr<LTE>& lte : LTEManager::Instance().LTEs()) {
        // The two spans must truly overlap; touching ends do not count. For a weekend from 100 to
        // 200, an event from 50 to 100 is passed over and one from 50 to 101 is taken.
        if (!IsOfKind(event, lte->expansionId) || !(lte->startTime < end && start < lte->endTime)) {
            continue;
        }
        if (const Ptr<UserLTEMessage> own = lte->UserLTE()) {
            record.tickets = own->tickets;
            record.ticketsEarned = own->ticketsEarned;
        }
        // The first overlapping event settles it, even when the player has no record of it and no
        // tickets are carried over.
        return;
    }
}

Ptr<UserLTEUnlockEventMessage> StartRecord(const LTEUnlockEventMessage& event) {
    // The caches may still describe the previous weekend.
    Reset();
    AppUser& user = App::User();
    auto record = New<UserLTEUnlockEventMessage>();
    record->eventId = event.id;
    record->startLevel = PlayerLevel();
    // Eligibility is decided once, when the record is made, and saved with it; UserEvent raises it
    // later only if events are already unlocked.
    record->isEligible = IsEligibleForUnlock(event);
    // This replaces the record of the previous weekend, along with its tickets and unlocked
    // events.
    kSavedUnlockLTE.Of(user.User()) = record;
    if (record->isEligible) {
        TakeOverTickets(event, *record);
        // Clearing the flag lets the weekend's tutorial count as not completed again.
        user.User()->tutorials[int(IsLTEWeekend(event) ? Tutorials::LTEUnlock : Tutorials::DIYUnlock)] = false;
    }
    return record;
}

} // namespace

// The first running weekend decides. If its feature is off, the answer is null and later entries
// are not tried.
Ptr<LTEUnlockEventMessage> ActiveEvent() {
    for (const Ptr<LTEUnlockEventMessage>& event : LTEUnlockEvents()) {
        if (event && EventsService::IsActive(StartTime(*event), EndTime(*event))) {
            return IsEligibleForBaseFeature(*event) ? event : nullptr;
        }
    }
    return nullptr;
}

// This is more than a getter: the first call in a new weekend saves a fresh record in place of the
// old one. Null means no weekend for this player.
Ptr<UserLTEUnlockEventMessage> UserEvent() {
    const Ptr<LTEUnlockEventMessage> event = ActiveEvent();
    if (!event) {
        return nullptr;
    }
    Ptr<UserLTEUnlockEventMessage> record = App::User().Saved(kSavedUnlockLTE);
    if (!record || record->eventId != event->id) {
        record = StartRecord(*event);
    }
    // A record that is not eligible but already holds unlocked events is promoted to eligible and
    // initialised, so the player keeps access to them.
    if (record->isEligible) {
        return record;
    }
    if (record->unlockedLTEs.empty()) {
        return nullptr;
    }
    record->isInitialized = record->isEligible = true;
    return record;
}

// Only the earliest future weekend is considered. If the player is not eligible for it, the answer
// is null, not the weekend after it.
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

// Tells whether a scheduled event gives way to a weekend of its own kind. It looks only at overlap
// and eligibility, so it also answers for weekends that have not begun.
bool ShouldHide(const LTEUnlockEventMessage& weekend, const LTEMessage& message) {
    return IsEligibleForUnlock(weekend) && IsOfKind(weekend, message.expansionId) &&
           message.startTime < EndTime(weekend) && StartTime(weekend) < message.endTime;
}

// A record alone is not enough: the weekend counts as active only once its events have been
// unlocked and the record initialised.
bool IsActive() {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record && record->isInitialized;
}

bool IsLTEUnlock(const LTEUnlockEventMessage& weekend) {
    return weekend.eventType == EnumName(LTEUnlockEventType::LTE);
}

bool IsDIYUnlock(const LTEUnlockEventMessage& weekend) {
    return !IsLTEUnlock(weekend);
}

bool IsEligibleForBaseFeature(const LTEUnlockEventMessage& weekend) {
    return IsLTEUnlock(weekend) ? LTEGates::IsLTERoom() : LTEGates::IsDIY();
}

bool IsEligibleForUnlock(const LTEUnlockEventMessage& weekend) {
    const PortraitMode layout = App::Config().GetPortraitMode();
    // Both ends of the range are excluded layouts.
    if (layout >= kFirstUnsupportedLayout && layout <= kLastUnsupportedLayout) {
        return false;
    }
    // The player must have entered an event room of the same kind before, as shown by that kind's
    // tutorial.
    return HasCompletedTutorial(IsLTEUnlock(weekend) ? Tutorials::LTEEnterEpisode : Tutorials::DIYEnterEpisode);
}

std::string Name(const LTEUnlockEventMessage& weekend) {
    return IsLTEUnlock(weekend) ? "LTE Unlock Weekend" : "DIY Unlock Weekend";
}

std::string UpcomingPrefab(const LTEUnlockEventMessage& weekend) {
    return IsLTEUnlock(weekend) ? "events/lteunlockweekend/LTEUnlockEventUpcomingItemView"
                                : "events/diyunlock/DIYUnlockEventUpcomingItemView";
}

int64_t StartTime(const LTEUnlockEventMessage& weekend) {
    return EventsService::GetStartDate(weekend.localStartDate);
}

int64_t EndTime(const LTEUnlockEventMessage& weekend) {
    return EventsService::GetEndDate(weekend.localStartDate, weekend.localDays);
}

bool IsLTEUnlockActive() {
    const Ptr<LTEUnlockEventMessage> weekend = ActiveEvent();
    return IsActive() && weekend && IsLTEWeekend(*weekend);
}

bool IsDIYUnlockActive() {
    const Ptr<LTEUnlockEventMessage> weekend = ActiveEvent();
    return IsActive() && weekend && !IsLTEWeekend(*weekend);
}

// A weekend exactly at the threshold already counts as upcoming.
Ptr<LTEUnlockEventMessage> UpcomingEvent() {
    const Ptr<LTEUnlockEventMessage> next = NextEvent();
    return next && StartTime(*next) - TimeUtils::ServerTimeNow() <= kComingSoonThreshold ? next : nullptr;
}

// The kind is checked after the nearest weekend is chosen, so a nearer furniture weekend hides a
// room weekend behind it.
Ptr<LTEUnlockEventMessage> NextLTEUnlockEvent() {
    const Ptr<LTEUnlockEventMessage> next = UpcomingEvent();
    return next && IsLTEWeekend(*next) ? next : nullptr;
}

Ptr<LTEUnlockEventMessage> NextDIYUnlockEvent() {
    const Ptr<LTEUnlockEventMessage> next = UpcomingEvent();
    return next && !IsLTEWeekend(*next) ? next : nullptr;
}

bool IsLTEUnlockUpcoming() {
    return NextLTEUnlockEvent() != nullptr;
}

bool IsDIYUnlockUpcoming() {
    return NextDIYUnlockEvent() != nullptr;
}

// Only the derived data goes; the player's saved record is left alone.
void Reset() {
    *caches = {};
}

bool IsUnlocked(const LTE& lte) {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record && record->isInitialized && record->unlockedLTEs.contains(lte.id);
}

// Hiding needs only eligibility, while IsUnlocked also needs an initialised record. Until the
// unlocking has run, every event asked about is therefore hidden.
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

// Both counters rise here, but spending lowers only the balance, so the earned figure remains a
// running total. Without a weekend the amount is ignored.
void EarnTickets(int amount) {
    if (const Ptr<UserLTEUnlockEventMessage> record = UserEvent()) {
        record->tickets += amount;
        record->ticketsEarned += amount;
    }
}

// The balance is not checked here, so the caller must do it first. One call stands for one
// completed cell.
void SpendTickets(int amount) {
    if (const Ptr<UserLTEUnlockEventMessage> record = UserEvent()) {
        record->tickets -= amount;
        ++record->cellsCompleted;
    }
}

// The earned total is left as it was.
void DebugSetTickets(int amount) {
    if (const Ptr<UserLTEUnlockEventMessage> record = UserEvent()) {
        record->tickets = amount;
    }
}

// The list is returned by value, so callers can keep walking it after the caches are dropped. An
// empty answer for lack of a weekend or content is not cached, and the next call tries again.
std::vector<Ptr<LTEMessage>> EligibleLTEs() {
    if (caches->eligibleLTEs) {
        return *caches->eligibleLTEs;
    }
    const Ptr<LTEUnlockEventMessage> event = ActiveEvent();
    const Ptr<AppContext> context = App::Context();
    if (!event || !context) {
        return {};
    }
    const int64_t start = StartTime(*event);
    std::vector<Ptr<LTEMessage>> eligible;
    for (const Ptr<LTEMessage>& message : context->limitedTimeEpisodes) {
        // Definitions that start after the weekend does are left out. One that starts with it
        // passes, as do the copies made by CopyOfOldEvent.
        if (message && IsOfKind(*event, message->expansionId) && LTEManager::IsSupported(message) &&
            message->startTime <= start) {
            eligible.push_back(message);
        }
    }
    caches->eligibleLTEs = eligible;
    return eligible;
}

// Reduces an event to its base room, so that a copied room and its original are recognised as the
// same one.
int64_t GetBaseExpansionId(const LTEMessage& message) {
    // The record's first room is the one the player plays, which a replacement may have changed.
    const Ptr<UserLTEMessage> record = GetValueOrDefault(LTEManager::Instance().UserLTEs(), message.id);
    const int64_t room = record && !record->expansions.empty() ? record->expansions[0] : message.expansionId;
    return ExpansionMessage::GetRepeatedExpansionBaseId(room);
}

// Reads the saved record directly, so unlike UserEvent it never starts a new one. Unlocked events
// without a player record contribute nothing.
std::set<int64_t> UnlockedBaseExpansions() {
    if (caches->unlockedBaseExpansions) {
        return *caches->unlockedBaseExpansions;
    }
    std::set<int64_t> bases;
    if (const Ptr<UserLTEUnlockEventMessage> record = App::User().Saved(kSavedUnlockLTE)) {
        const OrderedMap<int64_t, Ptr<UserLTEMessage>>& records = LTEManager::Instance().UserLTEs();
        for (const auto& [lteId, entry] : record->unlockedLTEs) {
            const Ptr<UserLTEMessage> own = GetValueOrDefault(records, lteId);
            if (own && !own->expansions.empty()) {
                bases.insert(ExpansionMessage::GetRepeatedExpansionBaseId(own->expansions[0]));
            }
        }
    }
    caches->unlockedBaseExpansions = bases;
    return bases;
}

// Two unlocked events must not share a base room, or the player would be offered the same room
// twice.
bool IsSafeToUnlock(const LTEMessage& ltem) {
    return !UnlockedBaseExpansions().contains(GetBaseExpansionId(ltem));
}

// Opens one event for the weekend and makes sure that the player has a record of it. False means
// that nothing was opened, which includes an event whose base room is already taken, so a repeated
// call changes nothing.
bool UnlockLTE(const Ptr<LTEMessage>& ltem) {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    if (!ltem || !record || !IsSafeToUnlock(*ltem)) {
        return false;
    }
    if (!record->unlockedLTEs.contains(ltem->id)) {
        auto entry = New<UserLTEUnlockLTEMessage>();
        // Orders count from 1: with two events already unlocked, the next gets 3.
        entry->unlockOrder = int(record->unlockedLTEs.size()) + 1;
        record->unlockedLTEs[ltem->id] = entry;
    }
    LTEManager& manager = LTEManager::Instance();
    if (const Ptr<UserLTEMessage> own = GetValueOrDefault(manager.UserLTEs(), ltem->id)) {
        // An open event has no second part, so its backup room waits for no reset.
        if (own->part2ResetState == LTEExpansionResetState::ResetNeeded) {
            own->part2ResetState = LTEExpansionResetState::None;
        }
    } else {
        // Making the record drops the caches, which is why the callers walk copies of them.
        manager.AddUserLTE(LTE::Create(ltem, nullptr), true);
    }
    // The set is fetched again because adding the record may have dropped it. The definition's own
    // room is added too, since the player's record may name a replacement.
    std::set<int64_t> bases = UnlockedBaseExpansions();
    bases.insert(ExpansionMessage::GetRepeatedExpansionBaseId(ltem->expansionId));
    caches->unlockedBaseExpansions = bases;
    return true;
}

// Opens the events of rooms that the player owns but has not finished. There is no upper limit
// here, so the total may exceed MinUnlockedLTEs.
void AddIncompleteLTEs() {
    const Ptr<LTEUnlockEventMessage> event = ActiveEvent();
    if (!event) {
        return;
    }
    LTEManager& manager = LTEManager::Instance();
    std::vector<Ptr<LTEMessage>> eligible = EligibleLTEs();
    std::ranges::stable_sort(eligible, {}, [](const Ptr<LTEMessage>& message) { return message->id; });
    OrderedMap<int64_t, Ptr<LTEMessage>> byRoom;
    for (const Ptr<LTEMessage>& message : eligible) {
        // Several events can share a room. In id order, the first is kept until one that the
        // player has a record of replaces it: for events 10, 12 and 15 with records of 10 and 12,
        // the room maps to 12.
        if (!byRoom.contains(message->expansionId) || manager.UserLTEs().contains(message->id)) {
            byRoom[message->expansionId] = message;
        }
    }
    // UnlockLTE can add to the manager's records, so the loop below walks its own list.
    std::vector<Ptr<UserLTEMessage>> records;
    for (const auto& [lteId, record] : manager.UserLTEs()) {
        if (record) {
            records.push_back(record);
        }
    }
    // The most recently started events come first and so receive the lowest unlock orders.
    std::ranges::stable_sort(records, std::greater{},
                             [](const Ptr<UserLTEMessage>& record) { return record->startTime; });
    for (const Ptr<UserLTEMessage>& record : records) {
        for (const int64_t room : std::vector<int64_t>(record->expansions)) {
            // The map is keyed by each definition's first room, so a second or third part matches
            // only if some definition uses it as its first.
            const Ptr<LTEMessage> mapped = GetValueOrDefault(byRoom, room);
            if (mapped && IsOfKind(*event, room) && UserRooms().HasExpansion(room) &&
                !UserRooms().IsExpansionDone(room)) {
                UnlockLTE(mapped);
            }
        }
    }
}

namespace {

// An entry without data counts as unfinished, just like one whose completion order is still below
// 1.
int OpenUnfinishedCount(const UserLTEUnlockEventMessage& record) {
    return int(std::ranges::count_if(
        record.unlockedLTEs, [](const auto& entry) { return !entry.second || entry.second->completionOrder < 1; }));
}

/// The definitions never started, of rooms without a season, the latest first.
std::vector<Ptr<LTEMessage>> UnstartedCandidates() {
    // The context must exist, which UnlockLTEs checks beforehand. Whether the player already owns
    // a room is also left to UnlockLTEs.
    const Ptr<AppContext> context = App::Context();
    std::vector<Ptr<LTEMessage>> candidates;
    for (const Ptr<LTEMessage>& message : EligibleLTEs()) {
        const Ptr<ExpansionMessage> room = context->GetExpansion(message->expansionId);
        if (room && room->lteSeason.empty()) {
            candidates.push_back(message);
        }
    }
    std::ranges::stable_sort(candidates, std::greater{},
                             [](const Ptr<LTEMessage>& message) { return message->startTime; });
    return candidates;
}

/// Those of the candidates whose room no event of the player's has used since `cutoff`; copies are never copied.
std::vector<Ptr<LTEMessage>> CopyCandidates(const LTEUnlockEventMessage& event,
                                            const std::vector<Ptr<LTEMessage>>& candidates) {
    const int64_t cutoff = StartTime(event) - kCopyAfter;
    const OrderedMap<int64_t, int> latest =
        LTEManager::Instance().GetLatestLTEStartTimes([&](int64_t room) { return IsOfKind(event, room); });
    std::vector<Ptr<LTEMessage>> old;
    for (const Ptr<LTEMessage>& message : candidates) {
        if (ExpansionMessage::IsRepeatedExpansion(message->expansionId)) {
            continue;
        }
        const auto used = latest.find(ExpansionMessage::GetRepeatedExpansionBaseId(message->expansionId));
        // A room with no recorded use counts as time 0 and so qualifies. One last used exactly at
        // the cutoff does not.
        if ((used == latest.end() ? 0 : used->second) < cutoff) {
            old.push_back(message);
        }
    }
    return old;
}

/// A new copy of one of the old events, on a new copy of its room, running through the weekend; null when either
/// copy cannot be made.
Ptr<LTEMessage> CopyOfOldEvent(const LTEUnlockEventMessage& event, const std::vector<Ptr<LTEMessage>>& safe) {
    // The list must not be empty; UnlockLTEs stops before calling with an empty one.
    const Ptr<LTEMessage> base = safe[size_t(Random::Shared().Next(int(safe.size())))];
    const Ptr<LTEMessage> copy = RepeatedLTEManager::Instance().CreateNewLTEClone(base->id);
    if (!copy) {
        return nullptr;
    }
    // The room is copied from the base id, so a copy is not stacked on another copy.
    const int64_t room = RepeatedExpansionManager::Instance().CreateNewExpansionClone(
        ExpansionMessage::GetRepeatedExpansionBaseId(base->expansionId), RepeatedExpansionManager::SubFeature::None);
    if (room == 0 || !App::Context()->GetExpansion(room)) {
        // Without its room the copy would open the old event's own room again: it goes, and so does the copying.
        std::erase(App::Context()->limitedTimeEpisodes, copy);
        return nullptr;
    }
    copy->expansionId = room;
    // The copy is an event of a single room; keeping the other ids would lead into the old event's
    // later parts.
    copy->part2ExpansionId = copy->part3ExpansionId = copy->optionalPart2ExpansionId = 0;
    copy->startTime = int(StartTime(event));
    copy->endTime = int(EndTime(event));
    copy->localStartDate = event.localStartDate;
    copy->localDays = event.localDays;
    return copy;
}

} // namespace

// Fills the weekend up to MinUnlockedLTEs unfinished events in three steps: the player's
// unfinished rooms, then rooms never owned, then copies of old events. False means only that it
// could not run yet, for lack of a record, weekend or content. True does not promise that the
// minimum was reached.
bool UnlockLTEs() {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    const Ptr<LTEUnlockEventMessage> event = ActiveEvent();
    const Ptr<AppContext> context = App::Context();
    if (!record || !event || !context || context->expansions.empty()) {
        return false;
    }
    AddIncompleteLTEs();
    const int open = OpenUnfinishedCount(*record);
    // The starting figure is frozen once the record is initialised, so top-ups after a finished
    // room do not change it.
    if (!record->isInitialized) {
        record->initialIncompleteCount = open;
    }
    int remaining = MinUnlockedLTEs - open;
    if (remaining <= 0) {
        return true;
    }
    const std::vector<Ptr<LTEMessage>> unstarted = UnstartedCandidates();
    for (const Ptr<LTEMessage>& message : unstarted) {
        // Ownership is tested first, and only a successful unlock uses up one of the remaining
        // places.
        if (!UserRooms().HasExpansion(message->expansionId) && UnlockLTE(message)) {
            ++record->unstartedCount;
            if (--remaining == 0) {
                return true;
            }
        }
    }
    const std::vector<Ptr<LTEMessage>> old = CopyCandidates(*event, unstarted);
    while (remaining > 0) {
        // The choice is worked out anew on each turn, because every unlock adds to the base rooms
        // that are taken. Running out of candidates or failing to copy ends the loop short of the
        // minimum.
        std::vector<Ptr<LTEMessage>> safe;
        std::ranges::copy_if(old, std::back_inserter(safe),
                             [](const Ptr<LTEMessage>& message) { return IsSafeToUnlock(*message); });
        if (safe.empty()) {
            break;
        }
        const Ptr<LTEMessage> copy = CopyOfOldEvent(*event, safe);
        if (!copy) {
            break;
        }
        UnlockLTE(copy);
        ++record->duplicateCount;
        --remaining;
    }
    return true;
}

void UnlockIfNeeded() {
    // UserEvent must come before the flag is read: starting a new record resets the caches, so a
    // flag left from the last weekend cannot block this one.
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    if (!record || caches->hasUnlockedLTEs) {
        return;
    }
    const bool unlocked = UnlockLTEs();
    // The flag is set only after the unlocking, since adding player records on the way drops the
    // caches and would clear it.
    caches->hasUnlockedLTEs = unlocked;
    // This happens once per record and is what turns IsActive on. After a restart the unlocking
    // runs again, but these starting counts stay.
    if (unlocked && !record->isInitialized) {
        record->isInitialized = true;
        record->initialUnstartedCount = record->unstartedCount;
        record->initialDuplicateCount = record->duplicateCount;
    }
}

// Finds the event with the lowest unlock order, whatever the map's own order. An id of 0 marks
// that none has been found yet.
Ptr<LTE> FirstUnlockedLTE() {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    if (!record) {
        return nullptr;
    }
    int64_t first = 0;
    int lowest = 0;
    for (const auto& [lteId, entry] : record->unlockedLTEs) {
        if (entry && (first == 0 || entry->unlockOrder < lowest)) {
            first = lteId;
            lowest = entry->unlockOrder;
        }
    }
    return first != 0 ? LTEManager::Instance().GetLTE(first) : nullptr;
}

// Null for an event that the weekend did not unlock; the two order getters below turn that into 0,
// which no unlocked event has as its unlock order.
Ptr<UserLTEUnlockLTEMessage> GetLTEInfoMessage(const LTE& lte) {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    return record ? GetValueOrDefault(record->unlockedLTEs, lte.id) : nullptr;
}

int GetUnlockOrder(const LTE& lte) {
    const Ptr<UserLTEUnlockLTEMessage> entry = GetLTEInfoMessage(lte);
    return entry ? entry->unlockOrder : 0;
}

int GetCompletionOrder(const LTE& lte) {
    const Ptr<UserLTEUnlockLTEMessage> entry = GetLTEInfoMessage(lte);
    return entry ? entry->completionOrder : 0;
}

// Remembers the room for the list's selection, even when it is already finished. Only unfinished
// rooms join the cheaper ones, and entering the same room again takes no second place.
void ExpansionEntered(int64_t expansionId) {
    const Ptr<LTEUnlockEventMessage> event = ActiveEvent();
    if (!IsActive() || !event || !IsOfKind(*event, expansionId)) {
        return;
    }
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    record->lastVisitedLTEExpansion = expansionId;
    if (!UserRooms().IsExpansionDone(expansionId) && record->cheaperExpansions.size() < kMaxCheaperExpansions) {
        record->cheaperExpansions.insert(expansionId);
    }
}

void ExpansionComplete(int64_t expansionId) {
    const Ptr<LTEUnlockEventMessage> event = ActiveEvent();
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    if (!event || !record || !record->isInitialized || !IsOfKind(*event, expansionId)) {
        return;
    }
    const Ptr<LTE> lte = LTEManager::Instance().LTEForExpansion(expansionId);
    const Ptr<UserLTEUnlockLTEMessage> entry = lte ? GetValueOrDefault(record->unlockedLTEs, lte->id) : nullptr;
    if (!entry) {
        return;
    }
    // The number is one more than the events already finished: with two finished before, this one
    // gets 3.
    entry->completionOrder = 1 + int(std::ranges::count_if(record->unlockedLTEs, [](const auto& each) {
                                 return each.second && each.second->completionOrder > 0;
                             }));
    // The finished event no longer counts as open, so UnlockLTEs may need to open another to get
    // back to the minimum. Clearing the caches first makes it work from fresh lists.
    Reset();
    UnlockLTEs();
}

// Compares the saved record with the running weekend itself instead of going through UserEvent, so
// asking never creates a record. It also answers before the record is initialised, unlike
// IsUnlocked.
bool ListsUnlocked(int64_t lteId) {
    const Ptr<UserLTEUnlockEventMessage> record = App::User().Saved(kSavedUnlockLTE);
    const Ptr<LTEUnlockEventMessage> event = ActiveEvent();
    return record && event && record->eventId == event->id && record->unlockedLTEs.contains(lteId);
}

namespace {

constexpr int64_t kReminderSeconds = 86'400;

std::string PopupPrefab(const LTEUnlockEventMessage& weekend) {
    return IsLTEWeekend(weekend) ? "events/lteunlockweekend/LTEUnlockPopupView"
                                 : "events/diyunlock/DIYUnlock_PopupDialog";
}

std::string ComingSoonPrefab(const LTEUnlockEventMessage& weekend) {
    return IsLTEWeekend(weekend) ? "events/lteunlockweekend/LTEUnlockComingSoonView"
                                 : "events/diyunlock/DIYUnlock_ComingSoonDialog";
}

std::string ExpiredPrefab(const LTEUnlockEventMessage& weekend) {
    return IsLTEWeekend(weekend) ? "events/lteunlockweekend/LTEUnlockExpiredView"
                                 : "events/diyunlock/DIYUnlock_ExpiredDialog";
}

} // namespace

// High priority shows the weekend's opening popup, or the expired dialog when the player has no
// weekend record; low priority shows the reminder of a coming weekend. The result tells whether a
// dialog was presented.
bool ShowPopupsIfNeeded(bool highPriority, const Action<>& completionHandler) {
    const Ptr<UserLTEUnlockEventMessage> record = UserEvent();
    if (record && highPriority) {
        UnlockIfNeeded();
        const Ptr<LTEUnlockEventMessage> weekend = ActiveEvent();
        // The shown mark is saved in the weekend's record, so the popup appears once per weekend.
        if (record->showedPopup || !record->isInitialized || !weekend) {
            return false;
        }
        CountdownView::Present(
            PopupPrefab(*weekend), EndTime(*weekend),
            [](int left) { return TimeUtils::FormatTwoDigitDHMSString(left); }, completionHandler);
        record->showedPopup = true;
        return true;
    }
    if (highPriority) {
        return ShowExpiredDialogIfNeeded(completionHandler);
    }
    const Ptr<LTEUnlockEventMessage> upcoming = UpcomingEvent();
    const Ptr<UserStateMessage> user = App::User().User();
    const int64_t now = TimeUtils::Now();
    // More than a full day must pass between reminders: after one at 1,000, the next can come at
    // 87,401.
    if (!upcoming || now - kSavedLastUpcomingUnlockReminder.Of(user) <= kReminderSeconds) {
        return false;
    }
    kSavedLastUpcomingUnlockReminder.Of(user) = now;
    CountdownView::Present(
        ComingSoonPrefab(*upcoming), StartTime(*upcoming),
        [](int left) { return LTEManager::Instance().GetComingSoonText(left); }, completionHandler);
    return true;
}

bool ShowExpiredDialogIfNeeded(const Action<>& completionHandler) {
    AppUser& user = App::User();
    // UserEvent may replace the saved record when a new weekend starts, so it is called before
    // that record is read.
    const Ptr<UserLTEUnlockEventMessage> current = UserEvent();
    const Ptr<UserLTEUnlockEventMessage> last = kSavedUnlockLTE.Of(user.User());
    const Ptr<LTE> lte = PlayerLTE();
    const int64_t room = UserRooms().ActiveExpansionID();
    // Without a saved record the iterator is the list's end, which the check below treats as no
    // weekend.
    const auto weekend = last ? std::ranges::find_if(LTEUnlockEvents(),
                                                     [&](const Ptr<LTEUnlockEventMessage>& each) {
                                                         return each && each->id == last->eventId;
                                                     })
                              : LTEUnlockEvents().end();
    // The dialog is for a player still in an unfinished room of an expired event that the saved
    // weekend had unlocked. That weekend must still be in the schedule, because its kind picks the
    // prefab.
    if ((current && current->isInitialized) || room <= 0 || UserRooms().IsExpansionDone(room) || !lte ||
        !lte->IsExpired() || !last || !last->unlockedLTEs.contains(lte->id) || weekend == LTEUnlockEvents().end()) {
        // No dialog will close to call the handler, so it is called here.
        completionHandler.InvokeIfSet();
        return false;
    }
    BasicDialogViewController<LTEExpiredView>::Present(
        ExpiredPrefab(**weekend), [lte](Ref<LTEExpiredView> view) { view->Configure(lte); },
        [completionHandler](Ref<LTEExpiredView>) { completionHandler.InvokeIfSet(); });
    return true;
}

namespace {

bool UnlockWithPopups(const Action<>& closed, bool /*portrait*/) {
    return ShowPopupsIfNeeded(true, closed);
}

bool ShowComingSoon() {
    return ShowPopupsIfNeeded(false, {});
}

} // namespace

// The high-priority half joins the event popups and the reminder joins the home's low stage, so
// the two are asked at different moments.
CONTRIBUTE(EventPopups, 400, "lte unlock", {.showHighPriority = &UnlockWithPopups});
CONTRIBUTE(HomePopups, 1155, "lte unlock coming soon", {.stage = HomePopups::Stage::Low, .show = &ShowComingSoon});

// Reports the saved record whether or not its weekend still runs, and null when there is none. The
// initial counts are those frozen at initialisation, while v8 to v10 include what was opened
// since.
Ptr<EntryJson> GetEntry() {
    const Ptr<UserLTEUnlockEventMessage> record = App::User().Saved(kSavedUnlockLTE);
    if (!record) {
        return nullptr;
    }
    const int completed = static_cast<int>(std::ranges::count_if(
        record->unlockedLTEs, [](const auto& entry) { return entry.second && entry.second->completionOrder > 0; }));
    auto row = New<EntryJson>();
    row->k1 = "lte_unlock";
    row->k2 = Tracker::UserID();
    row->k3 = Concat(record->eventId);
    row->v1 = Concat(record->ticketsEarned);
    row->v2 = Concat(record->tickets);
    row->v3 = Concat(record->cellsCompleted);
    row->v4 = Concat(completed);
    row->v5 = Concat(record->initialIncompleteCount);
    row->v6 = Concat(record->initialUnstartedCount);
    row->v7 = Concat(record->initialDuplicateCount);
    row->v8 = Concat(record->unstartedCount);
    row->v9 = Concat(record->duplicateCount);
    row->v10 = Concat(record->unlockedLTEs.size());
    row->v11 = Concat(PlayerLevel());
    row->v12 = Concat(record->startLevel);
    return row;
}

} // namespace velmora::LTEUnlockManager
