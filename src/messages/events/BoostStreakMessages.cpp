/*
 * Gives the boost streak messages their field numbers and adds the player's progress to the save
 * as field 120.
 */
#include "messages/events/BoostStreakMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(BoostStreakEventMessage) {
    PROTO(1, id);
    PROTO(2, localStartDate);
    PROTO(3, localDays);
    PROTO(6, experiment);
}

RECORD_FIELDS(BoostStreakLevelRewardMessage) {
    // The inherited level and items already hold numbers 1 and 2, so this class's own fields start
    // at 3.
    BASE_FIELDS(LevelRewardMessage);
    PROTO(3, penalty);
    PROTO(4, boxID);
}

RECORD_FIELDS(UserBoostStreakEventMessage) {
    PROTO(1, id);
    PROTO(2, startTime);
    PROTO(3, endTime);
    PROTO(4, level);
    PROTO(5, lastLevel);
}

const ContributedField<Ptr<UserBoostStreakEventMessage>> kSavedBoostStreak(SaveContributions(), 120, "boostStreak");

} // namespace velmora
