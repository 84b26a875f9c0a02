#pragma once

#include "messages/teams/ChatMessages.h"

namespace velmora {

class Avatar;
class MembershipRequestJson;
class TeamMemberJson;

// What a chat entry answers that needs the running game: its member in the team it is shown within, and the
// player's choices kept on this device.

/// A join request, as the chat shows one.
Ptr<ChatMessage> ChatMessageOf(const MembershipRequestJson& request);
/// The member whom the entry is about, while they are in the team.
Ptr<TeamMemberJson> TeamMember(const ChatMessage& message);
std::string UserName(const ChatMessage& message);
std::string ActionUserName(const ChatMessage& message);
Ptr<Avatar> GetAvatar(const ChatMessage& message);
bool IsMe(const ChatMessage& message);
bool ShowSeasonPassUserName(const ChatMessage& message);
std::string FormattedTimeDelta(const ChatMessage& message);

/// Hidden by the chat's own rules, or by the player on this device.
bool Hidden(const ChatMessage& message);
void Hide(const ChatMessage& message);
bool BadWordRevealed(const ChatMessage& message);
void SetBadWordRevealed(const ChatMessage& message, bool revealed);
/// A teammate's text that the filter would mask, as typed or with its accents, spaces and digits taken out.
bool ContainsBadWord(ChatMessage& message);
/// The text's letters only, without their accents.
const std::string& UnaccentedText(ChatMessage& message);
/// Whether the chat may list the entry at all.
bool IsSupported(const ChatMessage& message);
bool CanShowSeasonPassGift(const ChatMessage& message);

} // namespace velmora
