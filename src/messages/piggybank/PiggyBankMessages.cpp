/*
 * Ties the members of the two piggy bank records to their numbers in the serialized form and
 * contributes the player's banks to the save as field 122, named "piggyBanks".
 */
#include "messages/piggybank/PiggyBankMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

RECORD_FIELDS(PiggyBankEventMessage) {
    PROTO(1, id);
    PROTO(2, type);
    PROTO(7, minGems);
    PROTO(8, maxGems);
    PROTO(9, productId);
    PROTO(10, rewardsMultiplier);
}

// Stored data is matched by these numbers, so a member keeps its number when it is renamed or
// moved.
RECORD_FIELDS(UserPiggyBankMessage) {
    PROTO(1, piggyBankEventId);
    PROTO(2, type);
    PROTO(3, startTime);
    PROTO(6, purchased);
    PROTO(8, gems);
    PROTO(10, piggyBankCounter);
    PROTO(11, recentGemsWon);
    PROTO(13, levelsWon);
    PROTO(14, active);
    PROTO(15, allGems);
    PROTO(16, fillUpTime);
    PROTO(17, startLevel);
    PROTO(18, maxNotifyTime);
}

const ContributedField<OrderedMap<int, Ptr<UserPiggyBankMessage>>> kSavedPiggyBanks(SaveContributions(), 122,
                                                                                    "piggyBanks");

} // namespace velmora
