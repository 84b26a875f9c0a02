#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// A scheduled boost streak.
class BoostStreakEventMessage : public ProtobufMessage {
    RECORD(BoostStreakEventMessage);

    /// -1 for the event that is always on.
    int id = 0;
    std::string localStartDate;
    int localDays = 0;
    std::string experiment;
};

/// One stage of a boost streak: the boosts that it gives at every level start.
class BoostStreakLevelRewardMessage : public LevelRewardMessage {
    RECORD(BoostStreakLevelRewardMessage);

    /// How many stages a loss takes away.
    int penalty = 0;
    int boxID = 0;
};

/// The player's progress in the boost streak joined last.
class UserBoostStreakEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserBoostStreakEventMessage);

    int id = 0;
    int startTime = 0;
    int endTime = 0;
    int level = 0;
    /// The stage when the last puzzle started; the views animate from it.
    int lastLevel = 0;
};

/// The player's boost streak.
extern const ContributedField<Ptr<UserBoostStreakEventMessage>> kSavedBoostStreak;

} // namespace velmora
