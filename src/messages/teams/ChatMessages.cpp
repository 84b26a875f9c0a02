/*
 * Gives the team chat's messages their protobuf numbers, adds the last seen message and its room
 * to the save, and picks the gift of a chat entry from its two possible fields.
 */
#include "messages/teams/ChatMessages.h"

#include "messages/base/Fields.h"
#include "messages/user/SavedFields.h"

namespace velmora {

// premiumGift wins only with a season above 0; otherwise the result is seasonPassGift, which may
// be null. The reference points into this message, so it must not outlive it.
const Ptr<ChatSeasonPassGiftMessage>& ChatMessage::SeasonPassGiftMessage() const {
    return premiumGift && premiumGift->seasonID > 0 ? premiumGift : seasonPassGift;
}

RECORD_FIELDS(ChatSeasonPassGiftMessage) {
    COMPARE_BY_VALUE();
    PROTO(1, seasonID);
    PROTO(2, claimCount);
    PROTO(3, claimedByMe);
    PROTO(4, coins);
    PROTO(5, maxClaims);
    PROTO(6, maxPerUser);
    PROTO(7, deluxe);
}

RECORD_FIELDS(ChatMessage) {
    PROTO(1, id);
    PROTO(2, userID);
    PROTO(3, userName);
    PROTO(4, userAvatar);
    PROTO(5, type);
    PROTO(6, text);
    PROTO(7, time);
    PROTO(10, actionUserID);
    PROTO(11, actionUserName);
    PROTO(12, newRole);
    PROTO(13, premiumGift);
    PROTO(14, newTeamLeague);
    PROTO(15, teamLeagueReward);
    PROTO(16, masteryID);
    PROTO(17, seasonPassGift);
}

RECORD_FIELDS(PresenceMessage) {
    PROTO(1, userID);
    PROTO(2, online);
    PROTO(3, lastOnlineTime);
}

const ContributedField<int> kSavedLastChatMessageID(SaveContributions(), 154, "lastChatMessageID");

const ContributedField<int> kSavedLastChatRoomID(SaveContributions(), 155, "lastChatRoomID");

} // namespace velmora
