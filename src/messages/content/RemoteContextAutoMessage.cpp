/*
 * Sorts authored rows into the content's lists by matching a row's category name to a field's
 * name. Rows cross from their authored form to the list's message class as protobuf bytes, so this
 * code needs no case for any one table. The field list at the end drives both the lookup and the
 * encoding.
 */
#include "messages/content/RemoteContextAutoMessage.h"

#include "messages/base/Fields.h"
#include "messages/content/RoomContextAutoRegister.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/vip/VIPMessages.h"

namespace velmora {

void RemoteContextAutoMessage::FromJsonMessages(const std::vector<Ptr<RoomContextAutoRegisterJson>>& entries) {
    *this = RemoteContextAutoMessage();
    for (const Ptr<RoomContextAutoRegisterJson>& entry : entries) {
        const MetaFieldInfo* field = GetMetaType().Find(entry->CategoryName());
        if (!field) {
            continue;
        }
        // The cast relies on every field of this message being a list.
        const auto& list = field->GetFieldType().As<CollectionType>();
        list.Add(field->GetValue(*this), [&](void*, void* element) {
            // The new element is created as the class that the list declares, then filled from the
            // row's bytes. A "wheelInfo" row thus ends up in wheelInfo, field 11.
            Record& row = list.Element().As<RecordPtrType>().GetOrCreate(element);
            static_cast<ProtobufMessage&>(row).Deserialize(entry->GetProtobuf()->Serialize());
        });
    }
}

RECORD_FIELDS(RemoteContextAutoMessage) {
    PROTO(3, seasonPassEventInfo);
    PROTO(4, seasonPassRewardScheduleItems);
    PROTO(7, pvpEventInfo);
    PROTO(8, pvpExpansionSchedule);
    PROTO(9, pvpItemCostSchedule);
    PROTO(10, pvpRewardSchedule);
    PROTO(11, wheelInfo);
    PROTO(12, wheelWedgeInfo);
    PROTO(13, vipEpisodes);
    PROTO(14, legacyVipChapterSchedule);
    PROTO(15, vipItemCostSchedule);
    PROTO(16, sweepstakesMeterRewards);
    PROTO(17, sweepstakesLeaderboardRewards);
    PROTO(18, vipChapterSchedule);
    PROTO(20, gdtEventInfo);
    PROTO(21, gdtExpansionSchedule);
    PROTO(22, gdtRewardSchedule);
}

} // namespace velmora
