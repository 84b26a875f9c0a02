/*
 * Gives the chain's nodes and the player's progress their field numbers, by which encoded data
 * identifies them.
 */
#include "messages/events/ChainRewardsMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(ChainRewardsNodeMessage) {
    PROTO(1, productId);
    PROTO(2, rewards);
}

RECORD_FIELDS(UserChainRewardsEventMessage) {
    PROTO(1, id);
    PROTO(2, index);
    PROTO(3, startTime);
    PROTO(4, endTime);
    PROTO(5, paidIndexes);
    PROTO(6, version);
}

// Constructing this constant is what adds the progress to the save's contributed fields.
const ContributedField<Ptr<UserChainRewardsEventMessage>> kSavedChainRewards(SaveContributions(), 206,
                                                                             "chainRewardsEvent");

} // namespace velmora
