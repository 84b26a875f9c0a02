#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class EntryJson;

class LTE;
class LTEMessage;
class LTEUnlockEventMessage;
class UserLTEUnlockEventMessage;
class UserLTEUnlockLTEMessage;

/// The unlock weekends: past limited-time events opened again, with one pool of tickets for all of them.
namespace LTEUnlockManager {

/// The first weekend of the schedule that runs now, when its kind of event is open to the player.
Ptr<LTEUnlockEventMessage> ActiveEvent();
/// The player's record of the running weekend, made on first use; null while none runs or the player takes no part.
Ptr<UserLTEUnlockEventMessage> UserEvent();
/// The weekend that starts next, when the player could take part in it.
Ptr<LTEUnlockEventMessage> NextEvent();
/// Whether the weekend keeps an event of its kind that runs across it from starting on its own.
bool ShouldHide(const LTEUnlockEventMessage& weekend, const LTEMessage& message);
bool IsActive();
/// The running weekend, once the player's record of it has begun, opens limited-time rooms (or furniture events).
bool IsLTEUnlockActive();
bool IsDIYUnlockActive();
/// `NextEvent` while it starts within `kComingSoonThreshold`.
Ptr<LTEUnlockEventMessage> UpcomingEvent();
/// `UpcomingEvent` when it is of that kind.
Ptr<LTEUnlockEventMessage> NextLTEUnlockEvent();
Ptr<LTEUnlockEventMessage> NextDIYUnlockEvent();
bool IsLTEUnlockUpcoming();
bool IsDIYUnlockUpcoming();
/// Unix seconds.
bool IsLTEUnlock(const LTEUnlockEventMessage& weekend);
bool IsDIYUnlock(const LTEUnlockEventMessage& weekend);
/// The player has the feature that the weekend opens again: the limited-time rooms, or the furniture events.
bool IsEligibleForBaseFeature(const LTEUnlockEventMessage& weekend);
/// The layout has room for the weekends, and the player has entered an event of that kind once.
bool IsEligibleForUnlock(const LTEUnlockEventMessage& weekend);
std::string Name(const LTEUnlockEventMessage& weekend);
/// The events tab's card of the weekend to come.
std::string UpcomingPrefab(const LTEUnlockEventMessage& weekend);
int64_t StartTime(const LTEUnlockEventMessage& weekend);
int64_t EndTime(const LTEUnlockEventMessage& weekend);
/// What the weekend worked out from the content and the player is out of date.
void Reset();

bool IsUnlocked(const LTE& lte);
/// During a weekend that the player takes part in, every event it has not unlocked is hidden.
bool ShouldBeHidden(const LTE& lte);
bool IsCheaperExpansion(int64_t expansionId);
int64_t LastVisitedLTEExpansion();

int Tickets();
int EarnedTickets();
void EarnTickets(int amount);
void SpendTickets(int amount);
void DebugSetTickets(int amount);

/// At most five past events are open at once: those left unfinished, then some never started, then copies of old ones.
constexpr int MinUnlockedLTEs = 5;
/// A weekend this near is shown as coming.
constexpr int64_t kComingSoonThreshold = 259'200;
constexpr char CurrencyCode[] = "lte_unlock";

/// The content's definitions of the running weekend's kind that started before it; empty while none runs.
std::vector<Ptr<LTEMessage>> EligibleLTEs();
/// The base rooms of the events opened so far; two events on one room, or on copies of it, are never both open.
std::set<int64_t> UnlockedBaseExpansions();
int64_t GetBaseExpansionId(const LTEMessage& message);
bool IsSafeToUnlock(const LTEMessage& ltem);
/// Opens the event for the weekend, making its record unless the player has one; false when its room is open already.
bool UnlockLTE(const Ptr<LTEMessage>& ltem);
/// Opens again the events of the weekend's kind that the player started and did not finish.
void AddIncompleteLTEs();
/// Brings the open, unfinished events up to five; false while the weekend or the content is missing.
bool UnlockLTEs();
/// Runs the weekend's unlocking once a run, and marks the record as begun the first time it succeeds.
void UnlockIfNeeded();
/// Whether the running weekend's record lists the event, before the record has begun too.
bool ListsUnlocked(int64_t lteId);
Ptr<LTE> FirstUnlockedLTE();
/// The running weekend's entry of the event; none while the weekend has not unlocked it.
Ptr<UserLTEUnlockLTEMessage> GetLTEInfoMessage(const LTE& lte);
int GetUnlockOrder(const LTE& lte);
int GetCompletionOrder(const LTE& lte);

/// With `highPriority`, the running weekend's popup once a record, or the notice that an unfinished open room has run
/// out once the weekend is over; otherwise the coming weekend's notice, once a day. `completionHandler` runs once the
/// dialog closes, or at once when none shows.
bool ShowPopupsIfNeeded(bool highPriority, const Action<>& completionHandler);
/// The weekend is over and the player is in one of its unfinished rooms: a dialog says so and takes them home.
bool ShowExpiredDialogIfNeeded(const Action<>& completionHandler);

/// The player entered a room; while the weekend runs, an unfinished room of its kind becomes cheaper (up to five).
void ExpansionEntered(int64_t expansionId);
/// A finished room of an open event is counted, and another event opens in its place.
void ExpansionComplete(int64_t expansionId);

/// The weekend's "lte_unlock" row of the player's snapshot; none while the player has no weekend record.
Ptr<EntryJson> GetEntry();

} // namespace LTEUnlockManager

} // namespace velmora
