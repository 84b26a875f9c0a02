#pragma once

#include "engine/core/Ptr.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPScore.h"

#include <string>
#include <vector>

namespace velmora {

class ExpansionMessage;

// The rules read off a match record, a season's event and its rewards. Each takes a record that may be absent.

PVPMatchState GetState(const Ptr<UserPVPMatchMessage>& match);
/// Stamps the client's time of the change.
void SetState(const Ptr<UserPVPMatchMessage>& match, PVPMatchState state);
bool IsPending(const Ptr<UserPVPMatchMessage>& match);
bool IsActive(const Ptr<UserPVPMatchMessage>& match);
bool IsErrored(const Ptr<UserPVPMatchMessage>& match);
/// Active or completed: an opponent was found.
bool IsMatched(const Ptr<UserPVPMatchMessage>& match);
/// Active, with its end being shown.
bool IsCurrentMatch(const Ptr<UserPVPMatchMessage>& match);
/// Whether this version of the game knows the match's rules; an absent match is.
bool IsSupported(const Ptr<UserPVPMatchMessage>& match);
/// Seconds left in an active match; 0 for any other.
int64_t TimeRemaining(const Ptr<UserPVPMatchMessage>& match);
/// True for an absent match too.
bool IsExpired(const Ptr<UserPVPMatchMessage>& match);
/// Whether an active match may be ended: its room is priced, and the opponent's last changes have had time to arrive.
bool IsExpiredAndReadyToEnd(const Ptr<UserPVPMatchMessage>& match);
/// The room played, or none, with an error.
Ptr<ExpansionMessage> GetExpansion(const Ptr<UserPVPMatchMessage>& match);
/// The content's room that the match's room is a copy of.
int64_t GetBaseExpansionId(const UserPVPMatchMessage& match);
int64_t GetBaseExpansionId(const Ptr<UserPVPMatchMessage>& match);
/// Makes sure the match's room carries the match's cell costs; false when it does not.
bool PatchExpansion(const Ptr<UserPVPMatchMessage>& match);
/// Which of the three currency pictures the match uses.
int CurrencyImageIndex(const Ptr<UserPVPMatchMessage>& match);
std::string CurrencyImagePath(const Ptr<UserPVPMatchMessage>& match);
/// How many open cells the match's currency buys, while it has time left.
int GetNumCellsCanBeCompleted(const Ptr<UserPVPMatchMessage>& match);
/// The player's options by cell index; empty without the room.
std::vector<int> GetCellOptions(const Ptr<UserPVPMatchMessage>& match);
/// The room's must-have groups, else three groups of three drawn from the match's seed.
std::vector<std::vector<int64_t>> GetRelatedCells(const Ptr<UserPVPMatchMessage>& match);
/// An absent opponent, or one the device makes up.
bool IsFake(const Ptr<PVPOpponentMessage>& opponent);
/// The paired opponent, else the one that the match's seed makes up; none for an absent match.
Ptr<PVPOpponentMessage> GetOpponent(const Ptr<UserPVPMatchMessage>& match);
/// Empty unless the match is active or completed.
PVPScore GetPlayerScore(const Ptr<UserPVPMatchMessage>& match);
PVPScore GetOpponentScore(const Ptr<UserPVPMatchMessage>& match);
/// Whether the player can start the day's match.
bool IsReadyForNextMatch(const Ptr<UserPVPMatchMessage>& match);

int64_t GetStartTime(const Ptr<PVPEventMessage>& event);
int64_t GetEndTime(const Ptr<PVPEventMessage>& event);
int64_t GetTimeRemaining(const Ptr<PVPEventMessage>& event);
bool IsActive(const Ptr<PVPEventMessage>& event);
bool IsExpired(const Ptr<PVPEventMessage>& event);
/// A season that ended while a newer one already runs.
bool IsPendingReset(const Ptr<PVPEventMessage>& event);

/// A reward with its threshold and at least one item.
bool IsValid(const Ptr<PVPRewardMessage>& reward);

} // namespace velmora
