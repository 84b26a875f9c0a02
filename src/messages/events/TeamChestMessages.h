#pragma once

#include "messages/backend/KorrinApiResponseJson.h"
#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// One level of the team chest.
class TeamChestLevelMessage : public ProtobufMessage {
    RECORD(TeamChestLevelMessage);

    std::string IconPath() const;

    int level = 0;
    /// The keys that the team needs.
    int target = 0;
    std::vector<Ptr<RewardItemMessage>> reward;

    /// Not saved: the target of the level before.
    int PreviousTarget = 0;
};

/// A scheduled team chest.
class TeamChestEventMessage : public ProtobufMessage {
    RECORD(TeamChestEventMessage);

    int id = 0;
    std::string localStartDate;
    int localDays = 0;
    std::vector<Ptr<TeamChestLevelMessage>> levels;

    /// Not saved: when not 0, these replace the scheduled times.
    int _debug_startTime = 0;
    int _debug_endTime = 0;
};

/// The player's part in a team chest.
class UserTeamChestEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserTeamChestEventMessage);

    int id = 0;
    int startTime = 0;
    int endTime = 0;
    /// The keys that the player contributed.
    int userScore = 0;
    bool claimed = false;
    /// The team that the keys were earned for; 0 until the first key.
    int teamId = 0;
    bool maxScoreDialogShown = false;
    bool eventStartDialogShown = false;
};

/// One member's keys in a team chest, as the backend counts them.
class TeamChestProgressEntry : public Record {
    RECORD(TeamChestProgressEntry);

    int userID = 0;
    int score = 0;
};

/// The keys of a team's members in one team chest.
class TeamChestProgress : public Record {
    RECORD(TeamChestProgress);

    int eventID = 0;
    int teamID = 0;
    std::vector<Ptr<TeamChestProgressEntry>> entries;
};

class TeamChestResponseJson : public KorrinApiResponseJson {
    RECORD(TeamChestResponseJson);

    Ptr<TeamChestProgress> teamChest;
};

/// The player's part of the team chest.
extern const ContributedField<Ptr<UserTeamChestEventMessage>> kSavedTeamChest;

/// The team chest's keys that the player ever earned.
extern const ContributedField<int> kSavedTotalTeamChestKeys;

} // namespace velmora
