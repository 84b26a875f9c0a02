#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The socket's opening handshake carries the protected session fields, the text that a call's "q" holds, in the
/// header "Authorization" after this scheme, and never in its URL, whose query every proxy logs.
inline constexpr std::string_view kSocketCredentialScheme = "Session ";

class ChatMessage;
class PresenceMessage;

/// Says that the player's team changed and should be fetched again.
class SocketTeamUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketTeamUpdateMessage);

    bool updated = false;
};

/// A teammate's new profile.
class SocketTeamMemberUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketTeamMemberUpdateMessage);

    int userID = 0;
    int level = 0;
    int teamChestKeys = 0;
    std::string name;
    std::string avatar;
    int role = 0;
    int contestOptOut = 0;
    int latestPurchasedSeasonID = 0;
};

/// A changed row of a leaderboard.
class SocketLeaderboardMemberUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketLeaderboardMemberUpdateMessage);

    int userID = 0;
    int eventID = 0;
    std::string name;
    std::string avatar;
    int score = 0;
    std::vector<uint64_t> displayedMasteryBadges;
    int latestPurchasedSeasonID = 0;
    std::vector<int> rankings;
    int bucketID = 0;
    int league = 0;
};

/// A teammate's new count of team chest keys.
class SocketTeamChestMemberUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketTeamChestMemberUpdateMessage);

    int eventID = 0;
    int userID = 0;
    int score = 0;
};

/// A team contest's new state.
class SocketTeamContestUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketTeamContestUpdateMessage);

    int contestID = 0;
    int state = 0;
};

/// The start or the end of a teammate's attempt at a contest level.
class SocketTeamContestLevelUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketTeamContestLevelUpdateMessage);

    int contestID = 0;
    int levelIndex = 0;
    int playerID = 0;
    int state = 0;
    int score = 0;
    int lastUpdated = 0;
};

/// A teammate's contest record, over all teams and within this one.
class SocketTeamContestMemberUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketTeamContestMemberUpdateMessage);

    int id = 0;
    int totalCount = 0;
    int totalAttempts = 0;
    int totalWins = 0;
    int totalScore = 0;
    int teamCount = 0;
    int teamAttempts = 0;
    int teamWins = 0;
    int teamScore = 0;
};

/// A competing team's new totals.
class SocketTeamContestTeamUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketTeamContestTeamUpdateMessage);

    int contestID = 0;
    int teamID = 0;
    int wins = 0;
    int score = 0;
};

/// Says that the player's decorating match changed.
class SocketPVPUpdateMessage : public ExtensibleProtobufMessage {
    RECORD(SocketPVPUpdateMessage);

    int pvpEventId = 0;
    int dayIndex = 0;
    int64_t expansionId = 0;
    bool force = false;
};

/// One frame of the realtime socket. Usually only one of its lists is filled.
class SocketMessage : public ExtensibleProtobufMessage {
    RECORD(SocketMessage);

    std::vector<Ptr<ChatMessage>> chat;
    std::vector<Ptr<PresenceMessage>> presence;
    std::vector<Ptr<SocketTeamUpdateMessage>> teamUpdate;
    std::vector<Ptr<SocketTeamMemberUpdateMessage>> teamMemberUpdate;
    std::vector<Ptr<SocketLeaderboardMemberUpdateMessage>> leaderboardMemberUpdate;
    std::vector<Ptr<SocketTeamChestMemberUpdateMessage>> teamChestMemberUpdate;
    std::vector<Ptr<SocketTeamContestUpdateMessage>> teamContestUpdate;
    std::vector<Ptr<SocketTeamContestLevelUpdateMessage>> teamContestLevelUpdate;
    std::vector<Ptr<SocketTeamContestMemberUpdateMessage>> teamContestMemberUpdate;
    std::vector<Ptr<SocketTeamContestTeamUpdateMessage>> teamContestTeamUpdate;
    std::vector<Ptr<SocketPVPUpdateMessage>> pvpUpdate;
};

} // namespace velmora
