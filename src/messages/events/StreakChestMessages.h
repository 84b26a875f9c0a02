#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// A scheduled streak chest.
class StreakChestEventMessage : public ProtobufMessage {
    RECORD(StreakChestEventMessage);

    int id = 0;
    int globalStartTime = 0;
    int globalEndTime = 0;
    std::vector<Ptr<LevelRewardMessage>> rewards;
    int gemCost = 0;
    int maxLosses = 0;
    int version = 0;
    std::string experiment;
};

/// The player's run in the streak chest joined last.
class UserStreakChestMessage : public ExtensibleProtobufMessage {
    RECORD(UserStreakChestMessage);

    int streakChestEventId = 0;
    int startTime = 0;
    int endTime = 0;
    /// Reward levels reached; a run starts at 1.
    int streakWins = 0;
    int streakLosses = 0;
    bool completed = false;
    bool purchased = false;
    int purchaseNotifyTime = 0;
    int startLevel = 0;
    int purchaseEndTime = 0;
    int lifetimePurchases = 0;
    /// The same count as the backend last reported it.
    int lifetimePurchasesServer = 0;
};

/// The player's streak chest.
extern const ContributedField<Ptr<UserStreakChestMessage>> kSavedStreakChest;

} // namespace velmora
