/*
 * Holds the content's feature tables as lists of messages, which are filled and searched through
 * the field table instead of by feature. A list's name is matched to the category of authored
 * rows, and its element class tells a row which field number it belongs to. Adding a table
 * therefore takes a member here and an entry in the source file's field list.
 */
#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

// Declarations are enough for lists of pointers; the source file includes the full classes, which
// the field list needs.
class GDTEventInfoMessage;
class GDTExpansionScheduleMessage;
class GDTRewardScheduleMessage;
class LegacyVIPChapterScheduleMessage;
class PVPEventInfoMessage;
class PVPExpansionScheduleMessage;
class PVPItemCostScheduleMessage;
class PVPRewardScheduleMessage;
class RoomContextAutoRegisterJson;
class SeasonPassEventInfoMessage;
class SeasonPassRewardScheduleItemMessage;
class SweepstakesLeaderboardRewardMessage;
class SweepstakesMeterRewardMessage;
class VIPChapterScheduleMessage;
class VIPEpisodeMessage;
class VIPItemCostScheduleMessage;
class WheelInfoMessage;
class WheelWedgeInfoMessage;

/// The tables that features add to the content, one list for each.
class RemoteContextAutoMessage : public ProtobufMessage {
    RECORD(RemoteContextAutoMessage);

    /// Replaces every list by the authored rows of its name. A row of an unknown category is skipped.
    void FromJsonMessages(const std::vector<Ptr<RoomContextAutoRegisterJson>>& entries);

    // Renaming a list without its rows' category makes FromJsonMessages skip those rows.
    std::vector<Ptr<SeasonPassEventInfoMessage>> seasonPassEventInfo;
    std::vector<Ptr<SeasonPassRewardScheduleItemMessage>> seasonPassRewardScheduleItems;
    std::vector<Ptr<PVPEventInfoMessage>> pvpEventInfo;
    std::vector<Ptr<PVPExpansionScheduleMessage>> pvpExpansionSchedule;
    std::vector<Ptr<PVPItemCostScheduleMessage>> pvpItemCostSchedule;
    std::vector<Ptr<PVPRewardScheduleMessage>> pvpRewardSchedule;
    std::vector<Ptr<WheelInfoMessage>> wheelInfo;
    std::vector<Ptr<WheelWedgeInfoMessage>> wheelWedgeInfo;
    std::vector<Ptr<VIPEpisodeMessage>> vipEpisodes;
    // This list and vipChapterSchedule hold different classes, which lets RoomContextIndex tell
    // field 14 from field 18.
    std::vector<Ptr<LegacyVIPChapterScheduleMessage>> legacyVipChapterSchedule;
    std::vector<Ptr<VIPItemCostScheduleMessage>> vipItemCostSchedule;
    std::vector<Ptr<SweepstakesMeterRewardMessage>> sweepstakesMeterRewards;
    std::vector<Ptr<SweepstakesLeaderboardRewardMessage>> sweepstakesLeaderboardRewards;
    std::vector<Ptr<VIPChapterScheduleMessage>> vipChapterSchedule;
    std::vector<Ptr<GDTEventInfoMessage>> gdtEventInfo;
    std::vector<Ptr<GDTExpansionScheduleMessage>> gdtExpansionSchedule;
    std::vector<Ptr<GDTRewardScheduleMessage>> gdtRewardSchedule;
};

} // namespace velmora
