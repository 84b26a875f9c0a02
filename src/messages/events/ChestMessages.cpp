/*
 * Gives the chest messages their field numbers and adds the player's progress to the save as field
 * 117.
 */
#include "messages/events/ChestMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(ChestEventMessage) {
    PROTO(1, id);
    PROTO(6, localStartDate);
    PROTO(7, localDays);
    // Only the configured stages are listed; _rewards has no entry and so is not encoded.
    PROTO(8, rewards);
    PROTO(10, experiment);
}

RECORD_FIELDS(UserChestEventMessage) {
    PROTO(1, id);
    PROTO(2, startTime);
    PROTO(3, endTime);
    PROTO(4, level);
    PROTO(5, awardedRewards);
    PROTO(6, lastLevel);
    PROTO(7, startLevel);
}

const ContributedField<Ptr<UserChestEventMessage>> kSavedChest(SaveContributions(), 117, "chest");

} // namespace velmora
