#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>

namespace velmora {

class LTE;
class LTEMessage;
class LTEUnlockEventMessage;
class UserLTEUnlockEventMessage;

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

// TODO(lte): unlock the weekend rooms that wait for this room, and replace a finished one by another.
// TODO(lte): its EventsTabEvents contribution: the unlock weekend to come, in the cell
// "events/diyunlock/DIYUnlockEventUpcomingItemView" for furniture and
// "events/lteunlockweekend/LTEUnlockEventUpcomingItemView" for a room.
inline void ExpansionComplete(int64_t /*expansionId*/) {}

} // namespace LTEUnlockManager

} // namespace velmora
