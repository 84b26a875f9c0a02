#pragma once

#include "engine/core/Ptr.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/match/PVPScore.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {

class ExpansionMessage;
struct GDTMatchInfo;
struct GDTRoundInfo;

// The rules read off a tournament and the player's records of it: times, states, the current round, match and room,
// the player's day and bracket, and the scores. Each takes a record that may be absent. Times are the server's, and
// the windows of rounds, matches and rooms count from the start of the manager's active tournament.

/// Sums of times stop at the largest time instead of wrapping.
int64_t SaturatingAdd(int64_t a, int64_t b);

// A tournament.
int64_t StartTime(const Ptr<GDTEventMessage>& event);
int64_t EndTime(const Ptr<GDTEventMessage>& event);
int64_t TimeRemaining(const Ptr<GDTEventMessage>& event);
bool IsActive(const Ptr<GDTEventMessage>& event);
bool IsExpired(const Ptr<GDTEventMessage>& event);
/// The tournament's day now, kept within its days; 0 for an absent one.
int DayIndex(const Ptr<GDTEventMessage>& event);

// A round and a match of the round table.
int64_t StartTime(const GDTRoundInfo* round);
/// The round's last day less the quiet time at its end.
int64_t EndTime(const GDTRoundInfo* round);
bool IsActive(const GDTRoundInfo* round);
int64_t TimeRemaining(const GDTRoundInfo* round);
bool IsExpired(const GDTRoundInfo* round);
int64_t StartTime(const GDTMatchInfo* match);
int64_t EndTime(const GDTMatchInfo* match);
bool IsActive(const GDTMatchInfo* match);
int64_t TimeRemaining(const GDTMatchInfo* match);
bool IsExpired(const GDTMatchInfo* match);

// The player's room of a day.
GDTExpansionState GetState(const Ptr<UserGDTExpansionMessage>& room);
void SetState(const Ptr<UserGDTExpansionMessage>& room, GDTExpansionState state);
bool IsActive(const Ptr<UserGDTExpansionMessage>& room);
bool IsPending(const Ptr<UserGDTExpansionMessage>& room);
bool IsMatched(const Ptr<UserGDTExpansionMessage>& room);
bool IsErrored(const Ptr<UserGDTExpansionMessage>& room);
/// Pending, active, or its results showing.
bool IsCurrent(const Ptr<UserGDTExpansionMessage>& room);
int64_t StartTime(const Ptr<UserGDTExpansionMessage>& room);
int64_t EndTime(const Ptr<UserGDTExpansionMessage>& room);
/// Seconds left in a pending or active room; 0 for any other.
int64_t TimeRemaining(const Ptr<UserGDTExpansionMessage>& room);
/// True for an absent room too.
bool IsExpired(const Ptr<UserGDTExpansionMessage>& room);
/// Whether the room may be closed: it is not active, or the quiet time after its end has passed.
bool IsExpiredAndReadyToEnd(const Ptr<UserGDTExpansionMessage>& room);
/// The content's room played, or none, with an error.
Ptr<ExpansionMessage> GetExpansionMessage(const Ptr<UserGDTExpansionMessage>& room);

// The player's match.
std::vector<Ptr<UserGDTExpansionMessage>>& GetExpansions(const Ptr<UserGDTMatchMessage>& match);
GDTMatchState GetState(const Ptr<UserGDTMatchMessage>& match);
/// Stamps the client's time of the change.
void SetState(const Ptr<UserGDTMatchMessage>& match, GDTMatchState state);
bool IsActive(const Ptr<UserGDTMatchMessage>& match);
bool IsPending(const Ptr<UserGDTMatchMessage>& match);
/// Active or completed.
bool IsMatched(const Ptr<UserGDTMatchMessage>& match);
bool IsErrored(const Ptr<UserGDTMatchMessage>& match);
bool IsCurrent(const Ptr<UserGDTMatchMessage>& match);
/// Whether this version of the game plays the match's rules; an absent match is.
bool IsSupported(const Ptr<UserGDTMatchMessage>& match);
int64_t StartTime(const Ptr<UserGDTMatchMessage>& match);
int64_t EndTime(const Ptr<UserGDTMatchMessage>& match);
int64_t TimeRemaining(const Ptr<UserGDTMatchMessage>& match);
bool IsExpired(const Ptr<UserGDTMatchMessage>& match);
bool IsExpiredAndReadyToEnd(const Ptr<UserGDTMatchMessage>& match);
Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTMatchMessage>& match);

// The player's round.
std::vector<Ptr<UserGDTMatchMessage>>& GetMatches(const Ptr<UserGDTRoundMessage>& round);
GDTRoundState GetState(const Ptr<UserGDTRoundMessage>& round);
GDTBracket GetBracket(const Ptr<UserGDTRoundMessage>& round);
bool IsAdvanced(const Ptr<UserGDTRoundMessage>& round);
bool IsActive(const Ptr<UserGDTRoundMessage>& round);
int64_t StartTime(const Ptr<UserGDTRoundMessage>& round);
int64_t EndTime(const Ptr<UserGDTRoundMessage>& round);
int64_t TimeRemaining(const Ptr<UserGDTRoundMessage>& round);
bool IsExpired(const Ptr<UserGDTRoundMessage>& round);
bool IsExpiredAndReadyToEnd(const Ptr<UserGDTRoundMessage>& round);
Ptr<UserGDTMatchMessage> CurrentMatch(const Ptr<UserGDTRoundMessage>& round);
Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTRoundMessage>& round);
/// Each round pays in a currency of its own picture.
std::string CurrencyImagePath(const Ptr<UserGDTRoundMessage>& round);

// The player's tournament.
std::vector<Ptr<UserGDTRoundMessage>>& GetRounds(const Ptr<UserGDTEventMessage>& event);
/// The first pending or active round; without one, a new round when one may start. So it may add to the record.
Ptr<UserGDTRoundMessage> CurrentRound(const Ptr<UserGDTEventMessage>& event);
Ptr<UserGDTMatchMessage> CurrentMatch(const Ptr<UserGDTEventMessage>& event);
Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTEventMessage>& event);
std::tuple<Ptr<UserGDTRoundMessage>, Ptr<UserGDTMatchMessage>, Ptr<UserGDTExpansionMessage>>
CurrentMessages(const Ptr<UserGDTEventMessage>& event);
/// The day that the player plays: the current room's, else today kept within the current match's or round's days.
int DayIndex(const Ptr<UserGDTEventMessage>& event);
/// Primary, then one bracket down for each demoted round; None for a record of another tournament.
GDTBracket CurrentBracket(const Ptr<UserGDTEventMessage>& event);
bool IsActive(const Ptr<UserGDTEventMessage>& event);
/// Whether the player may join today's room.
bool IsReadyForNextExpansion(const Ptr<UserGDTEventMessage>& event);

// Scores.
/// How many of the room's open cells its currency buys one after another, while it has time left.
int GetNumCellsCanBeCompleted(const Ptr<UserGDTExpansionMessage>& room);
/// The player's options by cell index; empty without the room.
std::vector<int> GetCellOptions(const Ptr<UserGDTExpansionMessage>& room);
/// The room's must-have groups, else full groups of three drawn from the day's seed.
std::vector<std::vector<int64_t>> GetRelatedCells(const Ptr<UserGDTExpansionMessage>& room);
/// Zero unless the room is active or completed and carries the tournament's costs.
PVPScore GetPlayerScore(const Ptr<UserGDTExpansionMessage>& room, GDTBracket bracket);
/// The score multiplier of a room of that day in the bracket.
float ScoreMultiplier(int dayIndex, GDTBracket bracket);
/// Makes sure every room of the match carries the tournament's costs; false when one does not.
bool PatchExpansions(const Ptr<UserGDTMatchMessage>& match);
/// The sum of the scores of the match's active and completed rooms.
int GetMatchScore(const Ptr<UserGDTMatchMessage>& match, GDTBracket bracket);

} // namespace velmora
