/*
 * Turns authored JSON rows for the wheel and VIP content into the messages that the game uses.
 * JSON_FIELD tables name what is read into a row, GetProtobuf then builds the matching message by
 * copying members of the same name, and the registrations at the end make the row types known. A
 * renamed member therefore affects both the JSON key and the copy.
 */
#include "messages/vip/VIPAuthoringRows.h"

#include "messages/base/Fields.h"
#include "messages/vip/VIPMessages.h"

namespace velmora {

// Returned as the base type, so callers can handle the result of any row type alike.
Ptr<RoomContextAutoRegisterMessage> WheelInfoAutoRegisterJson::GetProtobuf() const {
    return CopyByName<WheelInfoMessage>();
}

Ptr<RoomContextAutoRegisterMessage> WheelWedgeInfoAutoRegisterJson::GetProtobuf() const {
    return CopyByName<WheelWedgeInfoMessage>();
}

Ptr<RoomContextAutoRegisterMessage> VIPEpisodeAutoRegisterJson::GetProtobuf() const {
    auto row = CopyByName<VIPEpisodeMessage>();
    // The row calls this value id, so the copy by name does not fill chapterId; without this line
    // it would keep its initial value.
    row->chapterId = id;
    return row;
}

Ptr<RoomContextAutoRegisterMessage> LegacyVIPChapterScheduleAutoRegisterJson::GetProtobuf() const {
    return CopyByName<LegacyVIPChapterScheduleMessage>();
}

Ptr<RoomContextAutoRegisterMessage> VIPItemCostScheduleAutoRegisterJson::GetProtobuf() const {
    return CopyByName<VIPItemCostScheduleMessage>();
}

Ptr<RoomContextAutoRegisterMessage> VIPChapterScheduleAutoRegisterJson::GetProtobuf() const {
    auto row = CopyByName<VIPChapterScheduleMessage>();
    // The message's member has another name and form than the row's startDate, so it is set by
    // hand: the authored text follows the prefix unchanged and unchecked. An empty startDate gives
    // just "LD:".
    row->localStartDate = "LD:" + startDate;
    return row;
}

RECORD_FIELDS(WheelInfoAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(spinCurrencyId);
    JSON_FIELD(respinCost);
    JSON_FIELD(extraSpinCost);
    JSON_FIELD(extraSpinIncreaseRate);
}

RECORD_FIELDS(WheelWedgeInfoAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(wedgeId);
    JSON_FIELD(weight);
    JSON_FIELD(itemId);
    JSON_FIELD(amount);
    JSON_FIELD(isBigWin);
}

RECORD_FIELDS(VIPEpisodeAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(ticketCost);
    JSON_FIELD(expansionId);
    JSON_FIELD(itemCostScheduleId);
    JSON_FIELD(titleBundleName);
    JSON_FIELD(titleBundleName63);
    JSON_FIELD(titlePrefab);
    JSON_FIELD(backgroundColor);
}

// The id is the only authored value of this row.
RECORD_FIELDS(LegacyVIPChapterScheduleAutoRegisterJson) {
    JSON_FIELD(id);
}

RECORD_FIELDS(VIPItemCostScheduleAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(cost);
}

RECORD_FIELDS(VIPChapterScheduleAutoRegisterJson) {
    JSON_FIELD(id);
    JSON_FIELD(readyToGo);
    JSON_FIELD(startDate);
    JSON_FIELD(minVersion);
    JSON_FIELD(readyToGoPortrait);
}

// Nothing refers to these objects by name; they exist for their construction during static
// initialisation. A new row type needs its own line here besides its field table and GetProtobuf.
static const RoomContextAutoRegisterJson::Registration<WheelInfoAutoRegisterJson> kWheelInfo;
static const RoomContextAutoRegisterJson::Registration<WheelWedgeInfoAutoRegisterJson> kWheelWedgeInfo;
static const RoomContextAutoRegisterJson::Registration<VIPEpisodeAutoRegisterJson> kVIPEpisode;
static const RoomContextAutoRegisterJson::Registration<LegacyVIPChapterScheduleAutoRegisterJson>
    kLegacyVIPChapterSchedule;
static const RoomContextAutoRegisterJson::Registration<VIPItemCostScheduleAutoRegisterJson> kVIPItemCostSchedule;
static const RoomContextAutoRegisterJson::Registration<VIPChapterScheduleAutoRegisterJson> kVIPChapterSchedule;

} // namespace velmora
