/*
 * Answers questions about a match, a season's event and its rewards from the stored records and
 * the server's clock. The match checks build on GetState and TimeRemaining, which turn an absent
 * match into None and 0, so callers can pass null. Anything that needs the room goes through
 * GetExpansion, and the scoring functions first have the player's rooms repaired so that they read
 * current data. Real opponents are scored from their own message, and others through
 * FakePVPOpponent, which is built from the match. Several functions call back into PVPManager for
 * what is scheduled today.
 */
#include "pvp/match/PVPMatch.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "events/EventsService.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RepeatedExpansionIds.h"
#include "pvp/match/FakePVPOpponent.h"
#include "pvp/match/MatchCells.h"
#include "pvp/match/PVPManager.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

// An event of this version is timed by its local start date and number of days; other versions use
// the global start and end times.
constexpr int kLocalDatesVersion = 1;
constexpr int kMaxSupportedMatchVersion = 2;
constexpr int kCurrencyImages = 3;

} // namespace

PVPMatchState GetState(const Ptr<UserPVPMatchMessage>& match) {
    return match ? match->state : PVPMatchState::None;
}

void SetState(const Ptr<UserPVPMatchMessage>& match, PVPMatchState state) {
    if (!match) {
        Log::Error("PVP: Trying to SetState on null match message.");
        return;
    }
    match->state = state;
    match->lastUpdatedClient = TimeUtils::ServerTimeNow();
}

bool IsPending(const Ptr<UserPVPMatchMessage>& match) {
    return GetState(match) == PVPMatchState::Pending;
}

bool IsActive(const Ptr<UserPVPMatchMessage>& match) {
    return GetState(match) == PVPMatchState::Active;
}

bool IsErrored(const Ptr<UserPVPMatchMessage>& match) {
    return GetState(match) == PVPMatchState::Error;
}

bool IsMatched(const Ptr<UserPVPMatchMessage>& match) {
    const PVPMatchState state = GetState(match);
    return state == PVPMatchState::Active || state == PVPMatchState::Completed;
}

bool IsCurrentMatch(const Ptr<UserPVPMatchMessage>& match) {
    return IsActive(match) && match->showingCompletionFlow;
}

bool IsSupported(const Ptr<UserPVPMatchMessage>& match) {
    // Both ends of the version range are included, so raising the maximum declares that the
    // scoring here can handle the new version.
    return !match ||
           (match->version >= PVPManager::kMinSupportedMatchVersion && match->version <= kMaxSupportedMatchVersion);
}

// A match that starts at 1000 and lasts 600 has 150 left at 1450, and 0 rather than -100 at 1700.
int64_t TimeRemaining(const Ptr<UserPVPMatchMessage>& match) {
    if (!IsActive(match)) {
        return 0;
    }
    return std::max<int64_t>(match->startTime + match->length - TimeUtils::ServerTimeNow(), 0);
}

// Anything but an active match has 0 left, so pending, completed and errored matches count as
// expired as well.
bool IsExpired(const Ptr<UserPVPMatchMessage>& match) {
    return TimeRemaining(match) < 1;
}

bool IsExpiredAndReadyToEnd(const Ptr<UserPVPMatchMessage>& match) {
    if (!IsActive(match)) {
        // A match that is not running has nothing to wait for.
        return true;
    }
    if (!PatchExpansion(match)) {
        return false;
    }
    // Uses the raw difference because TimeRemaining stops at 0 and could not show how long ago the
    // match ended. In whole seconds, the added 1 makes the limit inclusive: with an offset of -60,
    // the match could end from exactly 60 seconds after its time ran out.
    return match->startTime + match->length - TimeUtils::ServerTimeNow() < PVPManager::kExpiredAndReadyToEndOffset + 1;
}

Ptr<ExpansionMessage> GetExpansion(const Ptr<UserPVPMatchMessage>& match) {
    if (!match) {
        return nullptr;
    }
    Ptr<ExpansionMessage> room = App::Context()->GetExpansion(match->expansionId);
    if (!room) {
        Log::Error("PVP: Could not load expansion id {0}", match->expansionId);
    }
    return room;
}

int64_t GetBaseExpansionId(const UserPVPMatchMessage& match) {
    return RepeatedExpansionIds::GetRepeatedExpansionBaseId(match.expansionId);
}

int64_t GetBaseExpansionId(const Ptr<UserPVPMatchMessage>& match) {
    return match ? GetBaseExpansionId(*match) : 0;
}

// Returns early if the room is already priced. Otherwise it repairs the player's cells and room,
// then checks the flag again.
bool PatchExpansion(const Ptr<UserPVPMatchMessage>& match) {
    const Ptr<ExpansionMessage> room = GetExpansion(match);
    if (!room) {
        return false;
    }
    if (room->ItemCostPatchedByPVP) {
        return true;
    }
    UserCells().FixUserExpansion(room->id);
    UserRooms().FixExpansion(room->id);
    // Fetched again because the repair may have put a different room object in place of the one
    // held above.
    const Ptr<ExpansionMessage> fixed = App::Context()->GetExpansion(match->expansionId);
    return fixed && fixed->ItemCostPatchedByPVP;
}

// A running match keeps the picture it was given; in any other state the scheduled one is shown.
int CurrencyImageIndex(const Ptr<UserPVPMatchMessage>& match) {
    return IsActive(match) ? match->currencyIndex : PVPManager::Instance().ScheduledCurrencyIndex();
}

std::string CurrencyImagePath(const Ptr<UserPVPMatchMessage>& match) {
    // In C++ the remainder of a negative number is negative, so 3 is added and the remainder taken
    // again. An index of -1 becomes 2 and gives picture 003, and 4 becomes 1 and gives 002.
    const int index = ((CurrencyImageIndex(match) % kCurrencyImages) + kCurrencyImages) % kCurrencyImages;
    return Format("eventArt/pvp/pvp_currency_ui_00{0}", index + 1);
}

int GetNumCellsCanBeCompleted(const Ptr<UserPVPMatchMessage>& match) {
    if (TimeRemaining(match) <= 0) {
        return 0;
    }
    const Ptr<ExpansionMessage> room = GetExpansion(match);
    // The balance comes from the manager's current match, so the count is meaningful for that
    // match.
    return room ? GetNumCellsCanBeCompleted(*room, PVPManager::Instance().Currency()) : 0;
}

std::vector<int> GetCellOptions(const Ptr<UserPVPMatchMessage>& match) {
    const Ptr<ExpansionMessage> room = GetExpansion(match);
    if (!room) {
        return {};
    }
    return MatchCells::Options(*room, [](int64_t cellId) { return UserCells().GetCellOption(cellId); });
}

std::vector<std::vector<int64_t>> GetRelatedCells(const Ptr<UserPVPMatchMessage>& match) {
    const Ptr<ExpansionMessage> room = GetExpansion(match);
    return room ? MatchCells::Groups(*room, match->randomSeed) : std::vector<std::vector<int64_t>>();
}

bool IsFake(const Ptr<PVPOpponentMessage>& opponent) {
    return !opponent || opponent->userId < 1;
}

// The made-up opponent is built on each call and is not stored in the match, so match->opponent
// stays null.
Ptr<PVPOpponentMessage> GetOpponent(const Ptr<UserPVPMatchMessage>& match) {
    if (!match) {
        return nullptr;
    }
    if (match->opponent) {
        return match->opponent;
    }
    return FakePVPOpponent(*match).GetProtobuf();
}

PVPScore GetPlayerScore(const Ptr<UserPVPMatchMessage>& match) {
    if (!IsMatched(match)) {
        return {};
    }
    // The room and its cells are repaired before the room is fetched, so the score is worked out
    // from the repaired state.
    UserRooms().FixExpansion(match->expansionId);
    UserCells().FixUserExpansion(match->expansionId);
    const Ptr<ExpansionMessage> room = GetExpansion(match);
    if (!room) {
        return {};
    }
    return PVPScore::GetScore(match->version, *room, GetRelatedCells(match), match->randomSeed, match->currency,
                              GetCellOptions(match), 1);
}

PVPScore GetOpponentScore(const Ptr<UserPVPMatchMessage>& match) {
    if (!IsMatched(match)) {
        return {};
    }
    // The player's cells need no repair here, because a real opponent's options come with the
    // opponent's message.
    UserRooms().FixExpansion(match->expansionId);
    const Ptr<ExpansionMessage> room = GetExpansion(match);
    if (!room) {
        return {};
    }
    const Ptr<PVPOpponentMessage>& opponent = match->opponent;
    // A stored opponent with an id below 1 is scored like an absent one.
    if (opponent && opponent->userId > 0) {
        return PVPScore::GetScore(match->version, *room, GetRelatedCells(match), match->randomSeed, opponent->currency,
                                  opponent->cellOptions, 1);
    }
    return FakePVPOpponent(*match).Score();
}

// An active match always blocks the next one, and so does a day with no scheduled room. With no
// match, or an errored one, the answer is then yes, without looking at the days played.
bool IsReadyForNextMatch(const Ptr<UserPVPMatchMessage>& match) {
    PVPManager& manager = PVPManager::Instance();
    if (IsActive(match)) {
        return false;
    }
    const Ptr<ExpansionMessage> scheduled = manager.ScheduledExpansion();
    if (!scheduled) {
        return false;
    }
    if (!match || IsErrored(match)) {
        return true;
    }
    const Ptr<UserPVPEventMessage> record = manager.UserEvent();
    const int day = manager.DayIndex();
    // Each bit stands for one day. With flags of 5, days 0 and 2 are played and day 1 is not. The
    // range check matters because shifting by a negative amount or by 64 or more is undefined.
    if (record && day >= 0 && day < 64 && (record->matchesPlayedFlags >> day) & 1) {
        return false;
    }
    if (!manager.ScheduledMatchIsActive()) {
        return false;
    }
    // The day's room may be the player's copy of it, which the match names by the content's room.
    return RepeatedExpansionIds::GetRepeatedExpansionBaseId(scheduled->id) != GetBaseExpansionId(*match);
}

int64_t GetStartTime(const Ptr<PVPEventMessage>& event) {
    if (!event) {
        // With the end time of 0 below, this gives an absent event a start after its end, so it
        // has no running period.
        return std::numeric_limits<int32_t>::max();
    }
    return event->version == kLocalDatesVersion ? EventsService::GetStartDate(event->localStartDate)
                                                : event->globalStartTime;
}

int64_t GetEndTime(const Ptr<PVPEventMessage>& event) {
    if (!event) {
        return 0;
    }
    return event->version == kLocalDatesVersion ? EventsService::GetEndDate(event->localStartDate, event->localDays)
                                                : event->globalEndTime;
}

int64_t GetTimeRemaining(const Ptr<PVPEventMessage>& event) {
    return std::max<int64_t>(GetEndTime(event) - TimeUtils::ServerTimeNow(), 0);
}

bool IsActive(const Ptr<PVPEventMessage>& event) {
    return event && EventsService::IsActive(GetStartTime(event), GetEndTime(event));
}

bool IsExpired(const Ptr<PVPEventMessage>& event) {
    return EventsService::IsCompleted(GetEndTime(event));
}

// Only an older season gives way: an ended event with id 7 is replaced when 8 is scheduled, but
// not when 7 still is.
bool IsPendingReset(const Ptr<PVPEventMessage>& event) {
    const Ptr<PVPEventMessage> scheduled = PVPManager::Instance().ScheduledEvent();
    return IsExpired(event) && scheduled && (!event || event->id < scheduled->id);
}

// The code that counts, claims and compares rewards checks this before reading levelReward, which
// may be null.
bool IsValid(const Ptr<PVPRewardMessage>& reward) {
    return reward && reward->levelReward && !reward->levelReward->items.empty();
}

} // namespace velmora
