#include "leaderboards/LeaderboardManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"

namespace velmora {

namespace {

Global<LeaderboardManager> instance;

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

} // namespace velmora
