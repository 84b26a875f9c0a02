/*
 * Turns authored GDT rows into the messages the game uses: each row type lists its JSON fields,
 * builds its message through CopyByName and is registered by a static object at the end.
 */
#include "messages/pvp/GDTAuthoringRows.h"

#include "messages/base/Fields.h"
#include "messages/pvp/GDTMessages.h"

namespace velmora {

Ptr<RoomContextAutoRegisterMessage> GDTEventInfoAutoRegisterJson::GetProtobuf() const {
    return CopyByName<GDTEventInfoMessage>();
}

// The row has no roundIndex, though the message does, so that value cannot come from the authored
// data.
Ptr<RoomContextAutoRegisterMessage> GDTExpansionScheduleAutoRegisterJson::GetProtobuf() const {
    return CopyByName<GDTExpansionScheduleMessage>();
}

Ptr<RoomContextAutoRegisterMessage> GDTRewardScheduleAutoRegisterJson::GetProtobuf() const {
    return CopyByName<GDTRewardScheduleMessage>();
}

RECORD_FIELDS(GDTEventInfoAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(gdtEventId);
    JSON_FIELD(expansionScheduleId);
    JSON_FIELD(rewardScheduleId);
}

RECORD_FIELDS(GDTExpansionScheduleAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(expansionId);
    JSON_FIELD(itemCostScheduleId);
    JSON_FIELD(variant);
}

RECORD_FIELDS(GDTRewardScheduleAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(bracket);
    JSON_FIELD(rank);
    JSON_FIELD(rewardItemId);
    JSON_FIELD(rewardQuantity);
}

// Nothing refers to these objects by name; constructing them during static initialization is what
// registers the row types, so a new row type needs one too.
static const RoomContextAutoRegisterJson::Registration<GDTEventInfoAutoRegisterJson> kGDTEventInfo;
static const RoomContextAutoRegisterJson::Registration<GDTExpansionScheduleAutoRegisterJson> kGDTExpansionSchedule;
static const RoomContextAutoRegisterJson::Registration<GDTRewardScheduleAutoRegisterJson> kGDTRewardSchedule;

} // namespace velmora
