/*
 * Builds and copies reward steps and lists the fields of rewards, both for protobuf and for the
 * analytics record.
 */
#include "messages/events/RewardMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

LevelRewardMessage::LevelRewardMessage(int level, std::vector<Ptr<RewardItemMessage>> items)
    : level(level), items(std::move(items)) {}

LevelRewardMessage::LevelRewardMessage(const LevelRewardMessage& source)
    : ProtobufMessage(source), level(source.level) {
    // Each item is created anew, since copying the pointers would let a change to one step's items
    // show in the other.
    for (const Ptr<RewardItemMessage>& item : source.items) {
        items.push_back(New<RewardItemMessage>(item->id, item->quantity, item->diyItemId));
    }
}

RECORD_FIELDS(RewardItemMessage) {
    PROTO(1, id);
    PROTO(2, quantity);
    PROTO(3, diyItemId);
}

RECORD_FIELDS(LevelRewardMessage) {
    PROTO(1, level);
    PROTO(2, items);
}

RECORD_FIELDS(UserRewardEventMessage) {
    PROTO(1, lastKnownServerTime);
    PROTO(2, category);
    PROTO(3, rewards);
}

// Analytics gets no diyItemId, unlike the protobuf form above.
RECORD_FIELDS(RewardItemJson) {
    JSON_FIELD(id);
    JSON_FIELD(quantity);
}

} // namespace velmora
