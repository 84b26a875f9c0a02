#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// A scheduled chest event.
class ChestEventMessage : public ProtobufMessage {
    RECORD(ChestEventMessage);

    int id = 0;
    std::string localStartDate;
    int localDays = 0;
    /// The stages in order; a stage's level is the wins that reach it.
    std::vector<Ptr<LevelRewardMessage>> rewards;
    std::string experiment;

    /// Not saved: the stages as worked out for this player.
    std::vector<Ptr<LevelRewardMessage>> _rewards;
};

/// The player's progress in a chest event.
class UserChestEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserChestEventMessage);

    int id = 0;
    int startTime = 0;
    int endTime = 0;
    /// Wins counted so far.
    int level = 0;
    bool awardedRewards = false;
    /// `level` when the current puzzle started.
    int lastLevel = 0;
    int startLevel = 0;
};

/// The player's part of the chest event.
extern const ContributedField<Ptr<UserChestEventMessage>> kSavedChest;

} // namespace velmora
