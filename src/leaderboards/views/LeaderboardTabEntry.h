#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class LeaderboardEventMessage;

/// The way into a board from its cell in the events tab, the same for the legacy boards and the races: a joined
/// board's result or the board itself, else joining it with the qualification gift once, else its introduction.
namespace LeaderboardTabEntry {

/// Where the board that opens leads when it closes: to the level's start, or back to the events tab.
void Enter(const Ptr<LeaderboardEventMessage>& event, bool goToLevelStartOnClose, bool goToEventsViewOnClose);
void ClaimQualificationGiftIfNeededAndJoinLeaderboard(const Ptr<LeaderboardEventMessage>& event);
void JoinLeaderboard(const Ptr<LeaderboardEventMessage>& event);

} // namespace LeaderboardTabEntry

} // namespace velmora
