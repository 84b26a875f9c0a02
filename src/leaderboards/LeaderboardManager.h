#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class GameObject;
class LeaderboardEventMessage;

/// Runs the score leaderboards and the races.
// TODO(leaderboards): the events themselves; none is running yet.
class LeaderboardManager {
public:
    static LeaderboardManager& Instance();

    static int MinLevel();
    std::vector<Ptr<LeaderboardEventMessage>> ActiveEvents() const;
    /// The first active leaderboard's colour of collected tiles, or 0.
    int CollectColor() const;
    bool UseColoredTiles() const { return CollectColor() != 0; }
    Ptr<LeaderboardEventMessage> GetEvent(int id) const;
    static std::string DetermineLeaderboardTypeForTracking(const LeaderboardEventMessage& event);
    /// The claim panel of the older boards in the level-start dialog, when one is due.
    bool ShowLegacyClaimToasterIfNeeded(const Ref<GameObject>& /*container*/) const { return false; }
};

// TODO(leaderboards): an event's state and its kind.
bool IsCompleted(const LeaderboardEventMessage& event);
/// The key under which the player's history with events of this kind is kept.
std::string GroupKey(const LeaderboardEventMessage& event);
/// The player's score on the board, and the league, or round, that the player is in.
int Score(const LeaderboardEventMessage& event);
int League(const LeaderboardEventMessage& event);

} // namespace velmora
