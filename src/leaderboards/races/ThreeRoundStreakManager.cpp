#include "leaderboards/races/ThreeRoundStreakManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "engine/core/Log.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<ThreeRoundStreakManager> instance;

void LevelWon(const LevelResult&) {
    ThreeRoundStreakManager::Instance().HandleGameWon();
}

void LevelLost(const LevelResult&) {
    ThreeRoundStreakManager::Instance().HandleGameLost();
}

} // namespace

ThreeRoundStreakManager& ThreeRoundStreakManager::Instance() {
    return *instance;
}

int ThreeRoundStreakManager::MinLevel() {
    return std::max(App::User().IsNewPuzzleEngineAndEconomy() ? 45 : 125, LeaderboardManager::MinLevel());
}

int ThreeRoundStreakManager::GetMaxScore(int round) {
    return kMaxScores[std::clamp(round, 0, kRoundCount - 1)];
}

Ptr<UserLeaderboardEventMessage>
ThreeRoundStreakManager::CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score,
                                                           int roundIndex) {
    if (const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(event);
        record && record->bucketID > 0) {
        Log::Error("ThreeRoundStreak wins event already exists id={0}", event.id);
        return nullptr;
    }
    StartTrackingExperiments();
    LeaderboardManager::User()->leagueLookup[LeaderboardEvent::GroupKey(event)] = roundIndex;
    Ptr<UserLeaderboardEventMessage> record =
        LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(event, score);
    record->league = roundIndex;
    return record;
}

CONTRIBUTE(LevelHooks, 1800, "three round streak", {.won = &LevelWon, .lost = &LevelLost, .exitedEarly = &LevelLost});

} // namespace velmora
