#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class LeaderboardEventMessage;
class ScoreLeaderboard;
class ScoreLeaderboardEntry;

/// What the board views ask of a board about the local player: which row is the player's, and the board ranked with
/// the player's own name.
namespace PlayerOnBoard {

bool IsMe(const ScoreLeaderboardEntry& entry);
/// The name a row shows, as it was typed: the player's own profile name, or a word for the player without one.
std::string ShownName(const ScoreLeaderboardEntry& entry);
/// The row's player has a running season pass, whose name is then shown in its colours.
bool ShowSeasonPassName(const ScoreLeaderboardEntry& entry);
/// The player's first row, counted from 0; -1 when the player is not on the board.
int IndexOfMe(const std::vector<Ptr<ScoreLeaderboardEntry>>& entries);
/// Ranks a board by the rules of its event: the legacy rule, with `scoreOverride` as the player's score when it is 0 or
/// more, for the legacy kinds and records; else the races' rule with the kind's ties.
void Rank(ScoreLeaderboard& board, const LeaderboardEventMessage& event, int scoreOverride = -1);
/// Reloads the player's board of the event once the player has joined it; answers success with no board before.
void LoadJoinedBoard(const LeaderboardEventMessage& event, const Action<bool, Ptr<ScoreLeaderboard>>& handler);
/// The place's prize rows, counted from 0, hold the player.
bool HasPrizePlace(const std::vector<Ptr<ScoreLeaderboardEntry>>& entries, const LeaderboardEventMessage& event);

} // namespace PlayerOnBoard

} // namespace velmora
