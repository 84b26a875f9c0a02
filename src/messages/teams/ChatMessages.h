#pragma once

#include "engine/core/NamedEnum.h"
#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"

namespace velmora {

class TeamProfileJson;

/// Roles compare by value: a higher one has every right of a lower.
NAMED_ENUM(TeamRole, Member = 0, Captain = 10, Coleader = 20, Leader = 100);

NAMED_ENUM(TeamLeague, NONE, BRONZE, SILVER, GOLD);

NAMED_ENUM(ChatMessageType, TextMessage = 1, _deprecated_EnergyRequest, LeftTeam, JoinedTeam, RemovedMember, NewRole,
           SeasonPassPremiumGift, TeamLeaguePromotion, TeamLeagueDemotion, TeamLeagueSeasonEnd, MasteryLevelUp,
           SeasonPassGift, MembershipRequest = 101);

/// The coins that a member's season pass gives to teammates.
class ChatSeasonPassGiftMessage : public ExtensibleProtobufMessage {
    RECORD(ChatSeasonPassGiftMessage);

    int seasonID = 0;
    int claimCount = 0;
    bool claimedByMe = false;
    int coins = 0;
    int maxClaims = 0;
    int maxPerUser = 0;
    bool deluxe = false;
};

/// One entry of a team's chat: a member's text, or news of the team.
class ChatMessage : public ExtensibleProtobufMessage {
    RECORD(ChatMessage);

    ChatMessageType Type() const { return type; }
    TeamRole NewRole() const { return newRole; }
    TeamLeague NewTeamLeague() const { return newTeamLeague; }
    /// The gift, from whichever field the entry's season uses.
    const Ptr<ChatSeasonPassGiftMessage>& SeasonPassGiftMessage() const;

    int id = 0;
    /// The member that the entry is about. The name and avatar beside it serve once they have left.
    int userID = 0;
    std::string userName;
    std::string userAvatar;
    /// A newer server may send kinds that have no name here.
    ChatMessageType type = {};
    std::string text;
    int time = 0;
    /// The member who removed them or changed their role.
    int actionUserID = 0;
    std::string actionUserName;
    TeamRole newRole = {};
    Ptr<ChatSeasonPassGiftMessage> premiumGift;
    TeamLeague newTeamLeague = {};
    int teamLeagueReward = 0;
    uint64_t masteryID = 0;
    Ptr<ChatSeasonPassGiftMessage> seasonPassGift;

    /// Not saved: the team within which the entry is shown.
    Ptr<TeamProfileJson> Team;
    bool _hidden = false;
    std::optional<std::string> _unaccentedText;
};

/// Whether a teammate is online, and when they last were.
class PresenceMessage : public ExtensibleProtobufMessage {
    RECORD(PresenceMessage);

    int userID = 0;
    /// Above 0 while online.
    int online = 0;
    int lastOnlineTime = 0;
};

/// The last chat message that the player has seen.
extern const ContributedField<int> kSavedLastChatMessageID;

/// The chat room of that message.
extern const ContributedField<int> kSavedLastChatRoomID;

} // namespace velmora
