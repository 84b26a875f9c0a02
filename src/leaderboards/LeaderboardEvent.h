#pragma once

#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace velmora {

class IEventsTabEvent;
class LeaderboardEventMessage;
class RewardItemMessage;
class UserLeaderboardEventMessage;
struct LeaderboardMetaData;

/// What a scheduled leaderboard or race is for this player: its kind, its dates, the player's score, qualification
/// and prizes. Every answer is 0, false or none when the player has no record of it.
namespace LeaderboardEvent {

const LeaderboardMetaData& MetaData(const LeaderboardEventMessage& event);
std::string GroupKey(const LeaderboardEventMessage& event);
/// The number after the type's last "v", which picks the backend's interface; none when the type has no such number.
std::optional<int> Version(const LeaderboardEventMessage& event);

/// The player's record of the event, or none.
Ptr<UserLeaderboardEventMessage> UserEvent(const LeaderboardEventMessage& event);
/// The player's own window once there is a record, else the scheduled one.
int64_t StartTime(const LeaderboardEventMessage& event);
int64_t EndTime(const LeaderboardEventMessage& event);
bool IsActive(const LeaderboardEventMessage& event);
/// Ended by time, or, for the races, decided early by the cached board.
bool IsCompleted(const LeaderboardEventMessage& event);

int Score(const LeaderboardEventMessage& event);
void SetScore(const LeaderboardEventMessage& event, int score);
int LastSeenScore(const LeaderboardEventMessage& event);
void SetLastSeenScore(const LeaderboardEventMessage& event, int score);
/// The league the player is in, or for the round-streak race the round.
int League(const LeaderboardEventMessage& event);

int QualifyScore(const LeaderboardEventMessage& event);
bool IsUserQualified(const LeaderboardEventMessage& event);
bool CanJoinBucket(const LeaderboardEventMessage& event);

/// The id of the room whose tickets score the board while the player holds it (`BoardRooms`), else 0; while a weekend
/// of rooms opened again runs, a board of a room has the weekend's first room.
int64_t RoomOf(const LeaderboardEventMessage& event);
/// Whether the levels of that room score the board: its own room, or while a weekend runs any room it opened.
bool IsActiveLTE(const LeaderboardEventMessage& event, int64_t lteID);
bool IsDropCurrency(const LeaderboardEventMessage& event);
/// The picture of what scores the board.
std::string CurrencyImagePath(const LeaderboardEventMessage& event);
bool IsExperimentEnabled(const LeaderboardEventMessage& event);

/// Ended and not yet seen, with the player's place on the loaded board within the prizes.
bool HasPendingRewards(const LeaderboardEventMessage& event);
/// The prize of a 1-based place: the last row's prize stands for places past the table up to 10.
std::vector<Ptr<RewardItemMessage>> GetUserRankReward(const LeaderboardEventMessage& event, int rank);

/// 1 for an ended, joined event whose result the player has not seen, else 0.
int BadgeCount(const LeaderboardEventMessage& event);
/// The event as the events tab lists it.
Ptr<IEventsTabEvent> AsTabEvent(const Ptr<LeaderboardEventMessage>& event);
/// The leaderboard event that the tab lists, or none for another kind of event.
Ptr<LeaderboardEventMessage> FromTabEvent(const Ptr<IEventsTabEvent>& event);
/// Whether the board has stopped running for the events tab: a joined board at its end once its result is seen, any
/// other once less than its kind's minimum time to start is left.
bool HasStoppedForTab(const LeaderboardEventMessage& event);

} // namespace LeaderboardEvent

} // namespace velmora
