#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>

namespace velmora {

class QuestMessage;
class RewardItemMessage;
class UserQuestProgressMessage;

/// The player's local date today, "yyyy-MM-dd", on which a dated quest dealt now starts.
std::string TodayStartDate();

/// A new record of a quest of the content, which runs for some local days from `startDate`. Each uses up one of the
/// player's quest ids, also when the caller throws it away.
Ptr<UserQuestProgressMessage> CreateQuest(const QuestMessage& definition, const std::string& startDate,
                                          int daysDuration, bool visible);
/// The same, ending at a moment of the server's clock.
Ptr<UserQuestProgressMessage> CreateQuest(const QuestMessage& definition, int64_t expirationTime, bool visible);

/// The reward in the units of the player's gem economy.
int RewardQuantity(const UserQuestProgressMessage& quest);
Ptr<RewardItemMessage> Reward(const UserQuestProgressMessage& quest);
std::string RewardImage(const UserQuestProgressMessage& quest);

/// Pays the reward once, and only for a quest that the player can see; the refresh that follows may take the record
/// out of the active list, which the caller's handle outlives.
void Claim(Ptr<UserQuestProgressMessage> quest);

} // namespace velmora
