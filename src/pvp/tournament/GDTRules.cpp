/*
 * Answers what state a tournament's events, rounds, matches and rooms are in, when they start and
 * end, which one is current and what the player has scored. The player's messages hold the states,
 * while the round table and the manager's active event give the times. Current lookups narrow from
 * event to round to match to room. CurrentRound may make the manager start a round, so queries
 * built on it are not pure reads. Scores are only taken from rooms whose costs the tournament has
 * patched, which the code here tries to bring about first.
 */
#include "pvp/tournament/GDTRules.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "events/EventsService.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "pvp/match/MatchCells.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "services/time/TimeUtils.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
// Far ahead, yet small enough that day offsets can be added to it in 64 bits without reaching
// kNever.
constexpr int64_t kNoEventStart = std::numeric_limits<int32_t>::max();
constexpr int kDayBits = 64;
constexpr float kPrimaryFinalsMultiplier = 1.1f;

int64_t Now() {
    return TimeUtils::ServerTimeNow();
}

/// The start of the manager's active tournament.
int64_t EventStart() {
    return StartTime(GDTManager::Instance().ActiveEvent());
}

// The index is widened before multiplying, so the product is worked out in 64 bits. Day 3 starts
// 259200 seconds after the event.
int64_t DayStart(int dayIndex) {
    return SaturatingAdd(EventStart(), int64_t(dayIndex) * kDay);
}

/// Whether `now` is past the quiet time after `end`.
bool PastDowntime(int64_t end) {
    // True from exactly kExpansionDowntime seconds after the end. Round and match ends already lie
    // one downtime before a day boundary, so for them this turns true at that boundary.
    return Now() - end > GDTManager::kExpansionDowntime - 1;
}

// The player's messages carry only indexes; the days come from the table. An index outside the
// table gives null, which the time functions read as never starting and already ended.
const GDTRoundInfo* InfoOf(const Ptr<UserGDTRoundMessage>& round) {
    return round ? GDTRoundInfos::Round(round->roundIndex) : nullptr;
}

const GDTMatchInfo* InfoOf(const Ptr<UserGDTMatchMessage>& match) {
    return match ? GDTRoundInfos::Match(match->roundIndex, match->matchIndex) : nullptr;
}

} // namespace

// The limits are tested before adding, because signed overflow is undefined. With a at kNever and
// b at 86400, a is above kNever - 86400, so the result stays kNever.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    if (b > 0 && a > kNever - b) {
        return kNever;
    }
    if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) {
        return std::numeric_limits<int64_t>::min();
    }
    return a + b;
}

int64_t StartTime(const Ptr<GDTEventMessage>& event) {
    return event ? event->globalStartTime : kNoEventStart;
}

// A missing event ends at 0 although it starts far ahead, so it has no time remaining.
int64_t EndTime(const Ptr<GDTEventMessage>& event) {
    return event ? event->globalEndTime : 0;
}

int64_t TimeRemaining(const Ptr<GDTEventMessage>& event) {
    return std::max<int64_t>(EndTime(event) - Now(), 0);
}

bool IsActive(const Ptr<GDTEventMessage>& event) {
    return event && EventsService::IsActive(event->globalStartTime, event->globalEndTime);
}

bool IsExpired(const Ptr<GDTEventMessage>& event) {
    return EventsService::IsCompleted(EndTime(event));
}

// Whole days since the start, held between 0 and the event's last day. An elapsed time of 200000
// seconds is day 2 if the event is that long; one second before the start rounds down to -1 and is
// then raised to 0. After the end the last day stays.
int DayIndex(const Ptr<GDTEventMessage>& event) {
    if (!event) {
        return 0;
    }
    const int64_t elapsed = Now() - event->globalStartTime;
    const int64_t days = elapsed >= 0 ? elapsed / kDay : -((-elapsed + kDay - 1) / kDay);
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(days, 0), event->localDays - 1));
}

int64_t StartTime(const GDTRoundInfo* round) {
    return round ? DayStart(round->StartDayIndex) : kNever;
}

// The round closes one downtime before its last day is over, which leaves a quiet time before the
// next round's first day.
int64_t EndTime(const GDTRoundInfo* round) {
    return round ? SaturatingAdd(DayStart(round->StartDayIndex + round->TotalDays), -GDTManager::kExpansionDowntime)
                 : 0;
}

bool IsActive(const GDTRoundInfo* round) {
    return round && EventsService::IsActive(StartTime(round), EndTime(round));
}

// Zero before the round opens as well as after it closes, so this cannot serve as a countdown to
// the start.
int64_t TimeRemaining(const GDTRoundInfo* round) {
    return IsActive(round) ? std::max<int64_t>(EndTime(round) - Now(), 0) : 0;
}

bool IsExpired(const GDTRoundInfo* round) {
    return EventsService::IsCompleted(EndTime(round));
}

int64_t StartTime(const GDTMatchInfo* match) {
    return match ? DayStart(match->StartDayIndex) : kNever;
}

int64_t EndTime(const GDTMatchInfo* match) {
    return match ? SaturatingAdd(DayStart(match->StartDayIndex + match->days), -GDTManager::kExpansionDowntime) : 0;
}

bool IsActive(const GDTMatchInfo* match) {
    return match && EventsService::IsActive(StartTime(match), EndTime(match));
}

int64_t TimeRemaining(const GDTMatchInfo* match) {
    return IsActive(match) ? std::max<int64_t>(EndTime(match) - Now(), 0) : 0;
}

bool IsExpired(const GDTMatchInfo* match) {
    return EventsService::IsCompleted(EndTime(match));
}

// A missing room reads as None, so the state checks built on this are false for null and need no
// test of their own.
GDTExpansionState GetState(const Ptr<UserGDTExpansionMessage>& room) {
    return room ? room->expansionState : GDTExpansionState::None;
}

void SetState(const Ptr<UserGDTExpansionMessage>& room, GDTExpansionState state) {
    if (room) {
        room->expansionState = state;
    }
}

bool IsActive(const Ptr<UserGDTExpansionMessage>& room) {
    return GetState(room) == GDTExpansionState::Active;
}

bool IsPending(const Ptr<UserGDTExpansionMessage>& room) {
    return GetState(room) == GDTExpansionState::Pending;
}

// Completed rooms count too, so a room keeps its score after it has ended.
bool IsMatched(const Ptr<UserGDTExpansionMessage>& room) {
    const GDTExpansionState state = GetState(room);
    return state == GDTExpansionState::Active || state == GDTExpansionState::Completed;
}

bool IsErrored(const Ptr<UserGDTExpansionMessage>& room) {
    return GetState(room) == GDTExpansionState::Error;
}

// A finished room stays current while its completion is still being shown, so lookups do not move
// past it too early.
bool IsCurrent(const Ptr<UserGDTExpansionMessage>& room) {
    return IsPending(room) || IsActive(room) || (room && room->showingCompletionFlow);
}

int64_t StartTime(const Ptr<UserGDTExpansionMessage>& room) {
    return room ? DayStart(room->dayIndex) : kNever;
}

// A room's length is fixed and runs from the start of its own day, not from the table's match. For
// a null room the start is kNever and the sum stays there, which is why IsExpired tests for null
// itself.
int64_t EndTime(const Ptr<UserGDTExpansionMessage>& room) {
    return SaturatingAdd(StartTime(room), GDTManager::kExpansionLength);
}

// A pending room counts down as well, unlike a pending match, which reports 0.
int64_t TimeRemaining(const Ptr<UserGDTExpansionMessage>& room) {
    if (!IsPending(room) && !IsActive(room)) {
        return 0;
    }
    return std::max<int64_t>(EndTime(room) - Now(), 0);
}

bool IsExpired(const Ptr<UserGDTExpansionMessage>& room) {
    return !room || EventsService::IsCompleted(EndTime(room));
}

// A room that is not active, or is missing, has nothing to wait for. An active one must also sit
// out the downtime after its end.
bool IsExpiredAndReadyToEnd(const Ptr<UserGDTExpansionMessage>& room) {
    return !IsActive(room) || PastDowntime(EndTime(room));
}

Ptr<ExpansionMessage> GetExpansionMessage(const Ptr<UserGDTExpansionMessage>& room) {
    if (!room || !App::Context()) {
        return nullptr;
    }
    Ptr<ExpansionMessage> expansion = App::Context()->GetExpansion(room->expansionId);
    if (!expansion) {
        Log::Error("GDT: Could not load expansion id {0}", room->expansionId);
    }
    return expansion;
}

// Gives the match's own list, so changes reach the match. For null it is one shared vector,
// emptied on each call so that nothing a caller put there shows up later; do not hold on to it.
std::vector<Ptr<UserGDTExpansionMessage>>& GetExpansions(const Ptr<UserGDTMatchMessage>& match) {
    static std::vector<Ptr<UserGDTExpansionMessage>> none;
    none.clear();
    return match ? match->expansions : none;
}

GDTMatchState GetState(const Ptr<UserGDTMatchMessage>& match) {
    if (!match) {
        return GDTMatchState::None;
    }
    // A stored number outside the range is pulled to the nearest end, so 7 reads as 4.
    return static_cast<GDTMatchState>(std::clamp(static_cast<int>(match->matchState), 0, 4));
}

// Change the state through here: writing matchState directly would leave lastUpdatedClient, taken
// from the server clock, behind.
void SetState(const Ptr<UserGDTMatchMessage>& match, GDTMatchState state) {
    if (!match) {
        Log::Error("GDT: Trying to SetState on null match message.");
        return;
    }
    match->matchState = state;
    match->lastUpdatedClient = Now();
}

bool IsActive(const Ptr<UserGDTMatchMessage>& match) {
    return GetState(match) == GDTMatchState::Active;
}

bool IsPending(const Ptr<UserGDTMatchMessage>& match) {
    return GetState(match) == GDTMatchState::Pending;
}

bool IsMatched(const Ptr<UserGDTMatchMessage>& match) {
    const GDTMatchState state = GetState(match);
    return state == GDTMatchState::Active || state == GDTMatchState::Completed;
}

bool IsErrored(const Ptr<UserGDTMatchMessage>& match) {
    return GetState(match) == GDTMatchState::Error;
}

bool IsCurrent(const Ptr<UserGDTMatchMessage>& match) {
    return IsActive(match) || IsPending(match) || (match && match->showingCompletionFlow);
}

// Having no match counts as supported; both version limits are inclusive.
bool IsSupported(const Ptr<UserGDTMatchMessage>& match) {
    return !match ||
           (match->version >= GDTManager::kMinSupportedMatchVersion && match->version <= GDTManager::kMatchVersion);
}

int64_t StartTime(const Ptr<UserGDTMatchMessage>& match) {
    return StartTime(InfoOf(match));
}

int64_t EndTime(const Ptr<UserGDTMatchMessage>& match) {
    return EndTime(InfoOf(match));
}

int64_t TimeRemaining(const Ptr<UserGDTMatchMessage>& match) {
    return IsActive(match) ? std::max<int64_t>(EndTime(match) - Now(), 0) : 0;
}

bool IsExpired(const Ptr<UserGDTMatchMessage>& match) {
    return !match || EventsService::IsCompleted(EndTime(match));
}

// The patching comes first and has effects, so each check of an active match tries to patch its
// rooms even while time remains. A room that stays unpatched keeps the match from ending, since
// its score could not be taken yet.
bool IsExpiredAndReadyToEnd(const Ptr<UserGDTMatchMessage>& match) {
    if (!IsActive(match)) {
        return true;
    }
    return PatchExpansions(match) && PastDowntime(EndTime(match));
}

// The first current room in list order wins.
Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTMatchMessage>& match) {
    for (const Ptr<UserGDTExpansionMessage>& room : GetExpansions(match)) {
        if (room && (IsPending(room) || IsActive(room) || room->showingCompletionFlow)) {
            return room;
        }
    }
    return nullptr;
}

std::vector<Ptr<UserGDTMatchMessage>>& GetMatches(const Ptr<UserGDTRoundMessage>& round) {
    static std::vector<Ptr<UserGDTMatchMessage>> none;
    none.clear();
    return round ? round->matches : none;
}

// Advancing shows only once the completion flows of both the round and the advancing match are
// over; until then the round is not treated as advanced.
bool IsAdvanced(const Ptr<UserGDTRoundMessage>& round) {
    if (!round || !round->completed || round->showingCompletionFlow) {
        return false;
    }
    return std::ranges::any_of(round->matches, [](const Ptr<UserGDTMatchMessage>& match) {
        // IsMatched is false for null, so it has to come before the member reads.
        return IsMatched(match) && match->advanced && !match->showingCompletionFlow;
    });
}

// A round is active through a current match, through its days in the table, or because it has
// started and is not yet settled. The last case keeps a round whose days are over active until it
// is completed and its completion has been shown.
bool IsActive(const Ptr<UserGDTRoundMessage>& round) {
    if (!round) {
        return false;
    }
    if (CurrentMatch(round) || IsActive(InfoOf(round))) {
        return true;
    }
    return (!round->completed || round->showingCompletionFlow) && Now() >= StartTime(round);
}

// The order decides between overlapping cases. A round won before its days run out still passes
// IsActive, so Advanced is tested first. A round completed without advancing stays Active while
// its days run and becomes Demoted only after they expire.
GDTRoundState GetState(const Ptr<UserGDTRoundMessage>& round) {
    if (!round) {
        return GDTRoundState::Locked;
    }
    if (IsAdvanced(round)) {
        return GDTRoundState::Advanced;
    }
    if (IsActive(round)) {
        return GDTRoundState::Active;
    }
    if (Now() < StartTime(round)) {
        return GDTRoundState::Pending;
    }
    if (round->completed && !round->showingCompletionFlow && IsExpired(round)) {
        return GDTRoundState::Demoted;
    }
    return GDTRoundState::Locked;
}

GDTBracket GetBracket(const Ptr<UserGDTRoundMessage>& round) {
    if (!round) {
        return GDTBracket::None;
    }
    return static_cast<GDTBracket>(std::clamp(static_cast<int>(round->bracket), 0, 3));
}

int64_t StartTime(const Ptr<UserGDTRoundMessage>& round) {
    return StartTime(InfoOf(round));
}

int64_t EndTime(const Ptr<UserGDTRoundMessage>& round) {
    return EndTime(InfoOf(round));
}

int64_t TimeRemaining(const Ptr<UserGDTRoundMessage>& round) {
    return IsActive(round) ? std::max<int64_t>(EndTime(round) - Now(), 0) : 0;
}

bool IsExpired(const Ptr<UserGDTRoundMessage>& round) {
    return !round || EventsService::IsCompleted(EndTime(round));
}

// A null round has the state Locked and returns here, so the code below can read the round.
bool IsExpiredAndReadyToEnd(const Ptr<UserGDTRoundMessage>& round) {
    const GDTRoundState state = GetState(round);
    if (state == GDTRoundState::Locked || (round && round->completed)) {
        return true;
    }
    // Each match must have its rooms patched before the round may end, so that final scores can be
    // worked out.
    for (const Ptr<UserGDTMatchMessage>& match : round->matches) {
        if (!PatchExpansions(match)) {
            return false;
        }
    }
    return PastDowntime(EndTime(round));
}

Ptr<UserGDTMatchMessage> CurrentMatch(const Ptr<UserGDTRoundMessage>& round) {
    if (!round) {
        return nullptr;
    }
    for (const Ptr<UserGDTMatchMessage>& match : round->matches) {
        if (match && IsCurrent(match)) {
            return match;
        }
    }
    return nullptr;
}

Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTRoundMessage>& round) {
    return CurrentExpansion(CurrentMatch(round));
}

// Indexes count from 0 and the art from 1: roundIndex 2 gives a name ending in round_03, and no
// round gives round_01.
std::string CurrencyImagePath(const Ptr<UserGDTRoundMessage>& round) {
    return Format("eventArt/gdt/gdt_currency_ui_round_0{0}", round ? round->roundIndex + 1 : 1);
}

std::vector<Ptr<UserGDTRoundMessage>>& GetRounds(const Ptr<UserGDTEventMessage>& event) {
    static std::vector<Ptr<UserGDTRoundMessage>> none;
    none.clear();
    return event ? event->rounds : none;
}

// Takes the first pending or active round in list order, passing over advanced, demoted and locked
// ones. If none is left, the manager is asked to start one, so a call can change the player's
// event; a null event returns before that.
Ptr<UserGDTRoundMessage> CurrentRound(const Ptr<UserGDTEventMessage>& event) {
    if (!event) {
        return nullptr;
    }
    for (const Ptr<UserGDTRoundMessage>& round : event->rounds) {
        const GDTRoundState state = GetState(round);
        if (round && (state == GDTRoundState::Pending || state == GDTRoundState::Active)) {
            return round;
        }
    }
    return GDTManager::Instance().StartNewRound();
}

Ptr<UserGDTMatchMessage> CurrentMatch(const Ptr<UserGDTEventMessage>& event) {
    return CurrentMatch(CurrentRound(event));
}

Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTEventMessage>& event) {
    return CurrentExpansion(CurrentMatch(event));
}

std::tuple<Ptr<UserGDTRoundMessage>, Ptr<UserGDTMatchMessage>, Ptr<UserGDTExpansionMessage>>
CurrentMessages(const Ptr<UserGDTEventMessage>& event) {
    // The round is looked up once and the others are derived from it, so all three belong together
    // and one call asks for a new round at most once.
    Ptr<UserGDTRoundMessage> round = CurrentRound(event);
    Ptr<UserGDTMatchMessage> match = CurrentMatch(round);
    Ptr<UserGDTExpansionMessage> room = CurrentExpansion(match);
    return {round, match, room};
}

// The day the player is on, which can differ from the calendar day. A current room's own day wins;
// otherwise today is held inside the current match or round. With a match starting on day 5 for 3
// days and today at 9, the result is 7.
int DayIndex(const Ptr<UserGDTEventMessage>& event) {
    const int today = DayIndex(GDTManager::Instance().ActiveEvent());
    if (!event) {
        return today;
    }
    const auto [round, match, room] = CurrentMessages(event);
    if (room) {
        return room->dayIndex;
    }
    if (const GDTMatchInfo* info = InfoOf(match)) {
        return std::clamp(today, info->StartDayIndex, info->StartDayIndex + info->days - 1);
    }
    // A round without days would give std::clamp an upper bound below its lower one, which is
    // undefined.
    if (const GDTRoundInfo* info = InfoOf(round); info && info->TotalDays > 0) {
        return std::clamp(today, info->StartDayIndex, info->StartDayIndex + info->TotalDays - 1);
    }
    return today;
}

bool IsActive(const Ptr<UserGDTEventMessage>& event) {
    const Ptr<GDTEventMessage> active = GDTManager::Instance().ActiveEvent();
    return event && active && active->gdtEventId == event->gdtEventId && !event->rounds.empty();
}

// Worked out from the demoted rounds, not from the bracket stored in a round: no demotion gives 1,
// one gives 2, two or more give 3.
GDTBracket CurrentBracket(const Ptr<UserGDTEventMessage>& event) {
    if (!IsActive(event)) {
        return GDTBracket::None;
    }
    const auto demoted = std::ranges::count_if(
        event->rounds, [](const Ptr<UserGDTRoundMessage>& round) { return GetState(round) == GDTRoundState::Demoted; });
    return static_cast<GDTBracket>(std::min<int64_t>(demoted + 1, 3));
}

bool IsReadyForNextExpansion(const Ptr<UserGDTEventMessage>& event) {
    const GDTBracket bracket = CurrentBracket(event);
    if (bracket == GDTBracket::None || bracket == GDTBracket::Eliminated) {
        return false;
    }
    const auto [round, match, room] = CurrentMessages(event);
    if (GetState(round) != GDTRoundState::Active) {
        return false;
    }
    // A failed match can be tried again at once, without the room and schedule checks below.
    if (IsErrored(match)) {
        return true;
    }
    // An active room blocks even after its time is up, because it still has to be ended. Any other
    // room blocks until it expires; having no room counts as expired.
    if (IsActive(room) || !IsExpired(room)) {
        return false;
    }
    GDTManager& manager = GDTManager::Instance();
    const Ptr<ExpansionMessage> scheduled = manager.ScheduledExpansion();
    if (!scheduled) {
        return false;
    }
    // A failed room that has expired skips the played-day and join checks, but still needs a
    // scheduled room to go to.
    if (IsErrored(room)) {
        return true;
    }
    const int today = DayIndex(manager.ActiveEvent());
    // One bit for each day: day 3 is bit 3. The remainder keeps the shift within 64 bits, so day
    // 66 shares bit 2 with day 2.
    const bool played = (event->daysPlayedFlags >> (today % kDayBits)) & 1;
    if (played || !manager.CanScheduledExpansionBeJoined()) {
        return false;
    }
    // The room the player already has is not offered a second time.
    return !room || room->expansionId != scheduled->id;
}

int GetNumCellsCanBeCompleted(const Ptr<UserGDTExpansionMessage>& room) {
    if (IsExpired(room)) {
        return 0;
    }
    const Ptr<ExpansionMessage> expansion = GetExpansionMessage(room);
    return expansion ? GetNumCellsCanBeCompleted(*expansion, GDTManager::Instance().Currency()) : 0;
}

std::vector<int> GetCellOptions(const Ptr<UserGDTExpansionMessage>& room) {
    const Ptr<ExpansionMessage> expansion = GetExpansionMessage(room);
    if (!expansion) {
        return {};
    }
    return MatchCells::Options(*expansion, [](int64_t cellId) { return UserCells().GetCellOption(cellId, 0); });
}

// Uses the room's own seed, as GetPlayerScore does, so both work from the same grouping.
std::vector<std::vector<int64_t>> GetRelatedCells(const Ptr<UserGDTExpansionMessage>& room) {
    const Ptr<ExpansionMessage> expansion = GetExpansionMessage(room);
    return expansion ? MatchCells::Groups(*expansion, room->randomSeed) : std::vector<std::vector<int64_t>>();
}

// The two boosts multiply. With 10 days and a last round starting on day 7, the Primary bracket
// gets 1.1 on days 7 and 8 and 1.1 times kFinalDayMultiplier on day 9; other brackets get only the
// final-day boost. The empty test protects the call to back.
float ScoreMultiplier(int dayIndex, GDTBracket bracket) {
    float multiplier = dayIndex == GDTRoundInfos::TotalDays() - 1 ? GDTManager::kFinalDayMultiplier : 1.f;
    const std::vector<GDTRoundInfo>& rounds = GDTRoundInfos::RoundInfos();
    if (bracket == GDTBracket::Primary && !rounds.empty() && dayIndex >= rounds.back().StartDayIndex) {
        multiplier *= kPrimaryFinalsMultiplier;
    }
    return multiplier;
}

// Scores the room as it stands in the player's record, so the record's fixes for the room's cells
// and for the room itself run before anything is read.
PVPScore GetPlayerScore(const Ptr<UserGDTExpansionMessage>& room, GDTBracket bracket) {
    if (!IsMatched(room) || !App::Context() || !App::Context()->GetExpansion(room->expansionId)) {
        return {};
    }
    UserCells().FixUserExpansion(room->expansionId);
    UserRooms().FixExpansion(room->expansionId);
    // Looked up again after the fixes, so the checks and the score use what the context holds now.
    const Ptr<ExpansionMessage> expansion = App::Context()->GetExpansion(room->expansionId);
    if (!expansion) {
        Log::Error("GDT: Could not load expansion id {0}", room->expansionId);
        return {};
    }
    // Without the tournament's costs the score would rest on other prices, so an empty score is
    // returned.
    if (!expansion->ItemCostPatchedByGDT) {
        Log::Error("GDT: Expansion {0} is not patched by GDT", room->expansionId);
        return {};
    }
    return PVPScore::GetScore(room->version, *expansion, MatchCells::Groups(*expansion, room->randomSeed),
                              room->randomSeed, room->currency, GetCellOptions(room),
                              ScoreMultiplier(room->dayIndex, bracket));
}

// Returns whether the rooms are ready to be scored, and tries to make them so. Rooms already
// patched are skipped, so repeated calls do no extra work on them.
bool PatchExpansions(const Ptr<UserGDTMatchMessage>& match) {
    if (!match || !App::Context()) {
        return false;
    }
    for (const Ptr<UserGDTExpansionMessage>& room : match->expansions) {
        if (!room) {
            continue;
        }
        const Ptr<ExpansionMessage> expansion = App::Context()->GetExpansion(room->expansionId);
        // A room that cannot be found does not hold the match up; one that is found but stays
        // unpatched after the fixes does.
        if (!expansion || expansion->ItemCostPatchedByGDT) {
            continue;
        }
        UserCells().FixUserExpansion(room->expansionId);
        UserRooms().FixExpansion(room->expansionId);
        const Ptr<ExpansionMessage> fixed = App::Context()->GetExpansion(room->expansionId);
        if (!fixed || !fixed->ItemCostPatchedByGDT) {
            return false;
        }
    }
    return true;
}

// Each room is scored with the multiplier of its own day, so the final-day boost raises that day's
// room and not the whole sum.
int GetMatchScore(const Ptr<UserGDTMatchMessage>& match, GDTBracket bracket) {
    if (!match) {
        return 0;
    }
    int score = 0;
    for (const Ptr<UserGDTExpansionMessage>& room : match->expansions) {
        if (IsMatched(room)) {
            score += GetPlayerScore(room, bracket).TotalScore();
        }
    }
    return score;
}

} // namespace velmora
