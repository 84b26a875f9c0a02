#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// One node of a chain of rewards.
class ChainRewardsNodeMessage : public ProtobufMessage {
    RECORD(ChainRewardsNodeMessage);

    /// Blank for a free node.
    std::string productId;
    std::vector<Ptr<RewardItemMessage>> rewards;
};

/// The player's progress along the current chain.
class UserChainRewardsEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserChainRewardsEventMessage);

    int id = 0;
    /// Nodes claimed; it counts on past the end of the track.
    int index = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    std::vector<int> paidIndexes;
    int version = 0;
};

/// The player's chain rewards.
extern const ContributedField<Ptr<UserChainRewardsEventMessage>> kSavedChainRewards;

} // namespace velmora
