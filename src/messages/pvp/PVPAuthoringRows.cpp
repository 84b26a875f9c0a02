/*
 * Turns authored JSON rows of the PVP schedules into the protobuf messages that the game uses.
 * Each row type reads its fields through its JSON list, and its GetProtobuf then makes the
 * matching message by copying members of the same name. The registrations at the end tie the row
 * types into the shared authoring mechanism.
 */
#include "messages/pvp/PVPAuthoringRows.h"

#include "messages/base/Fields.h"
#include "messages/pvp/PVPMessages.h"

namespace velmora {

Ptr<RoomContextAutoRegisterMessage> PVPEventInfoAutoRegisterJson::GetProtobuf() const {
    // The copy pairs members by name, and the message spells this one startCurrenctIndex, so it
    // has to be assigned by hand. Without the next line an authored index of 3 would arrive as the
    // default 0.
    auto row = CopyByName<PVPEventInfoMessage>();
    row->startCurrenctIndex = startCurrencyIndex;
    return row;
}

Ptr<RoomContextAutoRegisterMessage> PVPExpansionScheduleAutoRegisterJson::GetProtobuf() const {
    return CopyByName<PVPExpansionScheduleMessage>();
}

Ptr<RoomContextAutoRegisterMessage> PVPItemCostScheduleAutoRegisterJson::GetProtobuf() const {
    return CopyByName<PVPItemCostScheduleMessage>();
}

Ptr<RoomContextAutoRegisterMessage> PVPRewardScheduleAutoRegisterJson::GetProtobuf() const {
    return CopyByName<PVPRewardScheduleMessage>();
}

RECORD_FIELDS(PVPEventInfoAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(pvpEventId);
    JSON_FIELD(startCurrencyIndex);
    JSON_FIELD(expansionScheduleId);
    JSON_FIELD(rewardScheduleId);
    JSON_FIELD(opponentCurrencyDistribution);
}

RECORD_FIELDS(PVPExpansionScheduleAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(expansionId);
    JSON_FIELD(itemCostScheduleId);
    JSON_FIELD(variant);
}

RECORD_FIELDS(PVPItemCostScheduleAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(cost);
}

RECORD_FIELDS(PVPRewardScheduleAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(points);
    JSON_FIELD(rewardItemId);
    JSON_FIELD(rewardQuantity);
    JSON_FIELD(color);
    JSON_FIELD(color2);
}

// These objects are not used by name; constructing them is what registers the row types.
static const RoomContextAutoRegisterJson::Registration<PVPEventInfoAutoRegisterJson> kPVPEventInfo;
static const RoomContextAutoRegisterJson::Registration<PVPExpansionScheduleAutoRegisterJson> kPVPExpansionSchedule;
static const RoomContextAutoRegisterJson::Registration<PVPItemCostScheduleAutoRegisterJson> kPVPItemCostSchedule;
static const RoomContextAutoRegisterJson::Registration<PVPRewardScheduleAutoRegisterJson> kPVPRewardSchedule;

} // namespace velmora
