#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class ChestEventMessage;
class LevelRewardMessage;
class UserChestEventMessage;

/// What a scheduled chest is for this player: its dates, its stages and how far the player has come.
namespace ChestEvent {

/// The player's chest record when it follows this event, else none.
Ptr<UserChestEventMessage> UserEvent(const ChestEventMessage& event);
/// The dates fixed when the player started the chest, else those of the schedule.
int64_t StartTime(const ChestEventMessage& event);
int64_t EndTime(const ChestEventMessage& event);
bool IsActive(const ChestEventMessage& event);
/// The wins counted so far; 0 without a record.
int Level(const ChestEventMessage& event);
/// The stages, copied from the schedule at first use, with the gem drip of its experiment added.
const std::vector<Ptr<LevelRewardMessage>>& Rewards(ChestEventMessage& event);
int StageCount(ChestEventMessage& event);
/// The 1-based number of the first stage that `level` wins have not reached; one past the last when all are reached.
int StageForLevel(ChestEventMessage& event, int level);
/// The stage being filled; 1 without a record.
int Stage(ChestEventMessage& event);

} // namespace ChestEvent

} // namespace velmora
