#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class RewardItemMessage;
class StreakChestEventMessage;
class UserStreakChestMessage;

enum class StreakChestTransitionState { None = 0, FirstAdd = 1, InProgress = 2, CanPurchase = 3 };

/// What a streak chest is for this player. Every won level adds a reward level, every started one counts a loss
/// until it is won or left; the chest can be bought once the losses, the levels or the window run out.
namespace StreakChest {

/// The player's record when it belongs to this event, else none.
Ptr<UserStreakChestMessage> UserStreakChest(const StreakChestEventMessage& event);
int GemCost(const StreakChestEventMessage& event);
int MaxRewardLevel(const StreakChestEventMessage& event);
/// A record exists and is active.
bool IsActive(const StreakChestEventMessage& event);

/// Whether the chest can still be bought. It shrinks the purchase window to a day after the streak was found over,
/// but never below the event's end, so it writes the record.
bool IsActive(UserStreakChestMessage& record, const StreakChestEventMessage& event);
bool ReadyToRedeem(UserStreakChestMessage& record, const StreakChestEventMessage& event);
bool InProgress(UserStreakChestMessage& record, const StreakChestEventMessage& event);
bool CanUpsell(UserStreakChestMessage& record, const StreakChestEventMessage& event);
bool ShowOnLevelWin(UserStreakChestMessage& record, const StreakChestEventMessage& event, int level);
StreakChestTransitionState TransitionState(UserStreakChestMessage& record, const StreakChestEventMessage& event);

/// A started level counts as a loss until it is won or left early.
void LevelStarted(const StreakChestEventMessage& event);
void LevelWon(const StreakChestEventMessage& event, bool subtractLoss);
void LevelEarlyExit(const StreakChestEventMessage& event);
/// Buys the chest: every level reached pays, and the gems are spent. Nothing when it is not ready or too dear.
void Redeem(const StreakChestEventMessage& event);

std::string Name(const StreakChestEventMessage& event);
/// What a reward shows under its picture: coins and gems by their count, unlimited lives by their time, any other
/// item by how many.
std::string AmountText(const RewardItemMessage& item);

} // namespace StreakChest

} // namespace velmora
