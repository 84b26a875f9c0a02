#pragma once

#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// The authored form of a GDTEventInfoMessage.
class GDTEventInfoAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(GDTEventInfoAutoRegisterJson, "gdtEventInfo");

    int id = 0;
    int gdtEventId = 0;
    int expansionScheduleId = 0;
    int rewardScheduleId = 0;
};

/// The authored form of a GDTExpansionScheduleMessage.
class GDTExpansionScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(GDTExpansionScheduleAutoRegisterJson, "gdtExpansionSchedule");

    int id = 0;
    int64_t expansionId = 0;
    int itemCostScheduleId = 0;
    int variant = 0;
};

/// The authored form of a GDTRewardScheduleMessage.
class GDTRewardScheduleAutoRegisterJson : public RoomContextAutoRegisterJson {
    AUTHORING_ROW(GDTRewardScheduleAutoRegisterJson, "gdtRewardSchedule");

    int id = 0;
    int bracket = 0;
    int rank = 0;
    int rewardItemId = 0;
    int rewardQuantity = 0;
};

} // namespace velmora
