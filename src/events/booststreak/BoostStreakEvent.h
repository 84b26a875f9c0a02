#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class BoostStreakEventMessage;
class UserBoostStreakEventMessage;

/// What a boost streak is for this player: its dates, read from the player's record once joined, and the stage.
namespace BoostStreakEvent {

/// The player's record when it follows this event, else none.
Ptr<UserBoostStreakEventMessage> UserEvent(const BoostStreakEventMessage& event);
bool IsAlwaysOn(const BoostStreakEventMessage& event);
int Level(const BoostStreakEventMessage& event);
void SetLevel(const BoostStreakEventMessage& event, int level);
int64_t StartTime(const BoostStreakEventMessage& event);
int64_t EndTime(const BoostStreakEventMessage& event);
bool IsActive(const BoostStreakEventMessage& event);
/// How many stages a loss takes away at the stage held; 0 without a record or at stage 0.
int Penalty(const BoostStreakEventMessage& event);
/// The number of a stage's art; 0 below stage 1.
int BoxIDForLevel(int level);
int BoxID(const BoostStreakEventMessage& event);
int MaxLevel();
/// The picture of the stage held.
std::string EventUIImage(const BoostStreakEventMessage& event);
std::string Name(const BoostStreakEventMessage& event);
/// The local midnight that begins the first day, not cut to the hour.
int64_t SortableStartTime(const BoostStreakEventMessage& event);

} // namespace BoostStreakEvent

} // namespace velmora
