/*
 * Answers questions about a chat entry by joining what it carries with the running game. Names and
 * avatars come from the member found in the entry's Team, or from the entry itself when there is
 * none. The player's choices to hide an entry or reveal its text are kept in Preferences under the
 * team's and the entry's ids, so an entry without a Team can't hold any. What may be listed is
 * decided by the entry's type and, for gifts, by the season.
 */
#include "teams/chat/ChatEntries.h"

#include "app/App.h"
#include "core/collections/ServiceLocator.h"
#include "engine/app/Preferences.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/text/Unicode.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/TeamMessages.h"
#include "platform/ProfanityFilter.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/PassSeasons.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamRecords.h"
#include "teams/chat/ChatMessageKinds.h"
#include "teams/views/ChatTabView.h"

namespace velmora {

namespace {

/// Gifts of the new pass's seasons come as kind 12, the older ones as kind 7.
constexpr int kFirstNewGiftSeason = 48;

// Entry 345 of team 12 gives "HiddenMessageChat:12:345". Callers test Team first, so that entries
// without one never share the keys of team 0.
std::string Key(const char* pattern, const ChatMessage& message) {
    return Format(pattern, message.Team ? message.Team->id : 0, message.id);
}

// A premium gift counts only with a season of 1 or more; with 0 there and 48 in seasonPassGift the
// answer is 48. The result may be -1 if seasonPassGift says so, and is 0 when the entry carries
// neither gift.
int GiftSeason(const ChatMessage& message) {
    if (message.premiumGift && message.premiumGift->seasonID >= 1) {
        return message.premiumGift->seasonID;
    }
    return message.seasonPassGift ? message.seasonPassGift->seasonID : 0;
}

} // namespace

// Neither id nor Team is set here. The request's own name and avatar are what UserName() and
// GetAvatar() fall back on while no member is found.
Ptr<ChatMessage> ChatMessageOf(const MembershipRequestJson& request) {
    auto message = New<ChatMessage>();
    message->userID = request.userID;
    message->userAvatar = request.userAvatar;
    message->userName = request.userName;
    message->time = request.time;
    message->type = ChatMessageType::MembershipRequest;
    return message;
}

Ptr<TeamMemberJson> TeamMember(const ChatMessage& message) {
    return message.Team ? message.Team->GetMemberById(message.userID) : nullptr;
}

// The member's present name wins over the one that the entry was written with, which still serves
// after the member has left.
std::string UserName(const ChatMessage& message) {
    const Ptr<TeamMemberJson> member = TeamMember(message);
    return member ? Name(*member) : message.userName;
}

std::string ActionUserName(const ChatMessage& message) {
    const Ptr<TeamMemberJson> member = message.Team ? message.Team->GetMemberById(message.actionUserID) : nullptr;
    return member ? Name(*member) : message.actionUserName;
}

Ptr<Avatar> GetAvatar(const ChatMessage& message) {
    const Ptr<TeamMemberJson> member = TeamMember(message);
    return member ? GetAvatar(*member) : Locate<AvatarManager>().GetAvatar(message.userAvatar, 0);
}

// The player must be found in the entry's team, so this is false for an own entry whose Team is
// missing or no longer lists the player.
bool IsMe(const ChatMessage& message) {
    const Ptr<TeamMemberJson> member = TeamMember(message);
    return member && member->id == MyUserId();
}

// The player's own pass is not known here yet, so the player's row is framed by what the backend last said.
bool ShowSeasonPassUserName(const ChatMessage& message) {
    const Ptr<TeamMemberJson> member = TeamMember(message);
    if (!member) {
        return false;
    }
    // A latest season of -1 is let through without asking PassSeasons; any other has to be
    // running.
    return member->latestPurchasedSeasonId == -1 || PassSeasons::Running(member->latestPurchasedSeasonId);
}

// An entry without a time, such as the first-time flow's demo chat, says nothing of when it was written rather than
// dating itself to 1970.
std::string FormattedTimeDelta(const ChatMessage& message) {
    if (message.time <= 0) {
        return {};
    }
    const Ptr<AppStateMessage> state = App::State();
    const int64_t now = state ? state->lastKnownServerTime : 0;
    // Measured from the last known server time, not the device's clock: an entry of 1000 read at
    // 1090 is 90 old.
    return TimeUtils::FormatMinimalTimeDelta(now - message.time);
}

bool Hidden(const ChatMessage& message) {
    return message._hidden || (message.Team && Preferences::GetInt(Key("HiddenMessageChat:{0}:{1}", message)) == 1);
}

void Hide(const ChatMessage& message) {
    if (!message.Team) {
        return;
    }
    // Saved before the views are told, so that Hidden() already answers true when they rebuild.
    Preferences::SetInt(Key("HiddenMessageChat:{0}:{1}", message), 1);
    ChatTabView::UpdateHiddenMessages();
}

bool BadWordRevealed(const ChatMessage& message) {
    return message.Team && Preferences::GetInt(Key("BadWordChat:{0}:{1}", message)) == 1;
}

void SetBadWordRevealed(const ChatMessage& message, bool revealed) {
    if (message.Team) {
        // Hiding the text again stores 0, which BadWordRevealed() reads as no, since only 1 means
        // revealed.
        Preferences::SetInt(Key("BadWordChat:{0}:{1}", message), revealed ? 1 : 0);
    }
}

const std::string& UnaccentedText(ChatMessage& message) {
    // Worked out once and kept in the entry, so the text must have its final form before the first
    // call; a later change to it would not show here.
    if (!message._unaccentedText) {
        message._unaccentedText = Unicode::CasedLettersWithoutAccents(message.text);
    }
    return *message._unaccentedText;
}

// The filter asks every word list it has, those of the player's languages among them.
bool ContainsBadWord(ChatMessage& message) {
    const ProfanityFilter& filter = ProfanityFilter::Shared();
    // The text as typed is asked first, and the letters-only form is made only if that passes. It
    // catches a word spread out with spaces or digits.
    return filter.ContainsProfanity(message.text) || filter.ContainsProfanity(UnaccentedText(message));
}

bool IsSupported(const ChatMessage& message) {
    // Kept as a number for the log, since the backend may send a type that the enum doesn't name;
    // such a value matches no case and leaves the switch.
    const int type = static_cast<int>(message.type);
    switch (message.type) {
    case ChatMessageType::TextMessage:
    case ChatMessageType::LeftTeam:
    case ChatMessageType::JoinedTeam:
    case ChatMessageType::RemovedMember:
    case ChatMessageType::NewRole:
    case ChatMessageType::TeamLeaguePromotion:
    case ChatMessageType::TeamLeagueDemotion:
    case ChatMessageType::TeamLeagueSeasonEnd: return true;
    case ChatMessageType::SeasonPassPremiumGift:
    case ChatMessageType::SeasonPassGift: return CanShowSeasonPassGift(message);
    case ChatMessageType::MasteryLevelUp: {
        // The feature that shares it lists it, while it is on and knows the badge.
        const ChatMessageKinds::Entry* kind = ChatMessageKinds::For(message.type);
        // A type that is not registered, or is registered without a check, is not listed.
        return kind && kind->supported && kind->supported(message);
    }
    case ChatMessageType::_deprecated_EnergyRequest:
    case ChatMessageType::MembershipRequest: return false;
    }
    Log::Info(Format("Unrecognized message type: {0}", type));
    return false;
}

// A gift shows while its season runs and for a week after.
bool CanShowSeasonPassGift(const ChatMessage& message) {
    const int season = GiftSeason(message);
    // Season 47 of this kind is refused, and so is the 0 of an entry without a gift; 48 goes on to
    // the date check, and -1 is exempt.
    if (message.type == ChatMessageType::SeasonPassGift && season < kFirstNewGiftSeason && season != -1) {
        return false;
    }
    // The mirror of the test above: season 47 of the premium kind goes on, 48 is refused.
    if (message.type == ChatMessageType::SeasonPassPremiumGift && season >= kFirstNewGiftSeason) {
        return false;
    }
    // Season -1 shows at any time, without a date check.
    return season == -1 || PassSeasons::GiftShows(season);
}

} // namespace velmora
