#include "leaderboards/LeaderboardManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "hud/RewardsQueue.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"

namespace velmora {

namespace {

Global<LeaderboardManager> instance;

/// A level's collected items are the tickets of its limited-time event, or else count for the colour leaderboards.
void LevelWon(const LevelResult& result) {
    const int items = result.board.collectionItems;
    const int secondaryItems = result.board.secondaryCollectionItems;
    if (items <= 0 && secondaryItems <= 0) {
        return;
    }
    const std::vector<Ptr<LeaderboardEventMessage>> leaderboards = LeaderboardManager::Instance().ActiveEvents();
    // TODO(leaderboards): add the items to each event's score, the colour's or, for the level's own event, the tickets.
    if (const Ptr<LTE> lte = GetLTE(*result.puzzle)) {
        App::User().EarnTickets(lte, items);
        RewardsQueue::Instance().QueueTickets(items);
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& leaderboard : leaderboards) {
        RewardsQueue::Instance().QueueColorLeaderboard(leaderboard->collectColor >= 1 ? secondaryItems : items);
    }
}

} // namespace

LeaderboardManager& LeaderboardManager::Instance() {
    return *instance;
}

int LeaderboardManager::MinLevel() {
    return App::User().IsNewPuzzleEngineAndEconomy() ? 42 : 121;
}

std::vector<Ptr<LeaderboardEventMessage>> LeaderboardManager::ActiveEvents() const {
    return {};
}

Ptr<LeaderboardEventMessage> LeaderboardManager::GetEvent(int) const {
    return nullptr;
}

std::string LeaderboardManager::DetermineLeaderboardTypeForTracking(const LeaderboardEventMessage&) {
    return {};
}

bool IsCompleted(const LeaderboardEventMessage&) {
    return true;
}

std::string GroupKey(const LeaderboardEventMessage&) {
    return {};
}

// TODO(leaderboards): the player's place on a board.
int Score(const LeaderboardEventMessage&) {
    return 0;
}

int League(const LeaderboardEventMessage&) {
    return 0;
}

CONTRIBUTE(LevelHooks, 800, "leaderboards", {.won = &LevelWon});

} // namespace velmora
