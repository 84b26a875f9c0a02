/*
 * Describes the team chest in two forms: numbered protobuf fields for the schedule and the
 * player's part, and JSON fields for the team's progress in the backend's reply. Two values go
 * into the saved state, the player's part and a running total of keys, under numbers of their own.
 */
#include "messages/events/TeamChestMessages.h"

#include "engine/core/Format.h"
#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

// Pads the level to two digits, so level 3 gives "team_chest_icon_03" and level 12 gives
// "team_chest_icon_12".
std::string TeamChestLevelMessage::IconPath() const {
    return Format("eventArt/teamchest/team_chest_icon_{0:00}", level);
}

// PreviousTarget has no number here, so loading leaves it at 0 until other code fills it in.
RECORD_FIELDS(TeamChestLevelMessage) {
    PROTO(1, level);
    PROTO(2, target);
    PROTO(3, reward);
}

RECORD_FIELDS(TeamChestEventMessage) {
    PROTO(1, id);
    PROTO(2, localStartDate);
    PROTO(3, localDays);
    PROTO(4, levels);
}

RECORD_FIELDS(UserTeamChestEventMessage) {
    PROTO(1, id);
    PROTO(2, startTime);
    PROTO(3, endTime);
    PROTO(4, userScore);
    PROTO(5, claimed);
    PROTO(6, teamId);
    PROTO(7, maxScoreDialogShown);
    PROTO(8, eventStartDialogShown);
}

RECORD_FIELDS(TeamChestProgressEntry) {
    JSON_FIELD(userID);
    JSON_FIELD(score);
}

RECORD_FIELDS(TeamChestProgress) {
    JSON_FIELD(eventID);
    JSON_FIELD(teamID);
    JSON_FIELD(entries);
}

RECORD_FIELDS(TeamChestResponseJson) {
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(teamChest);
}

const ContributedField<Ptr<UserTeamChestEventMessage>> kSavedTeamChest(SaveContributions(), 136, "teamChest");

const ContributedField<int> kSavedTotalTeamChestKeys(SaveContributions(), 156, "totalTeamChestKeys");

} // namespace velmora
