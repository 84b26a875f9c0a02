/*
 * Reads season pass rows from authored JSON and converts each into its protobuf message. The field
 * lists fill the row, then GetProtobuf copies it by member name, and the registrations at the end
 * make both row types known.
 */
#include "messages/seasonpass/SeasonPassAuthoringRows.h"

#include "messages/base/Fields.h"
#include "messages/seasonpass/SeasonPassMessages.h"

namespace velmora {

// The copy pairs members by name, so renaming one on only one side breaks the pairing.
// uiBundleName has no counterpart in the message.
Ptr<RoomContextAutoRegisterMessage> SeasonPassEventInfoAutoRegisterJson::GetProtobuf() const {
    return CopyByName<SeasonPassEventInfoMessage>();
}

Ptr<RoomContextAutoRegisterMessage> SeasonPassRewardScheduleItemAutoRegisterJson::GetProtobuf() const {
    return CopyByName<SeasonPassRewardScheduleItemMessage>();
}

RECORD_FIELDS(SeasonPassEventInfoAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(seasonId);
    JSON_FIELD(themeId);
    JSON_FIELD(uiBundleName);
    JSON_FIELD(rewardScheduleId);
    JSON_FIELD(premiumRewardScheduleId);
    JSON_FIELD(specialPremiumRewardPoints);
    JSON_FIELD(specialPremiumRewardQuantity);
    JSON_FIELD(specialPremiumRewardItemId);
    JSON_FIELD(specialPremiumRewardDiyItemId);
    JSON_FIELD(deluxeRewardScheduleId);
}

RECORD_FIELDS(SeasonPassRewardScheduleItemAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(points);
    JSON_FIELD(rewardItemId);
    JSON_FIELD(rewardQuantity);
    JSON_FIELD(rewardDiyItemId);
}

// Nothing uses these objects by name: constructing them during static initialization does the
// work.
static const RoomContextAutoRegisterJson::Registration<SeasonPassEventInfoAutoRegisterJson> kSeasonPassEventInfo;
static const RoomContextAutoRegisterJson::Registration<SeasonPassRewardScheduleItemAutoRegisterJson>
    kSeasonPassRewardScheduleItem;

} // namespace velmora
