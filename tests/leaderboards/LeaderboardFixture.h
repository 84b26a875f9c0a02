#pragma once

#include "app/backend/Tracker.h"
#include "app/startup/AppHooks.h"
#include "engine/core/Time.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "support/PlayerFixture.h"

namespace velmora::test {

/// A player of level 42 on the new engine on 2 March 2027, with content that the test fills with leaderboards.
class LeaderboardFixture : public PlayerFixture {
protected:
    static constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
    static constexpr int64_t kHour = 3600;
    static constexpr int64_t kDay = 24 * kHour;

    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        state->userID = "u7";
        SetSavedLevel(LeaderboardManager::kNewMinLevel);
        At(kMarch1 + kDay);
    }

    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    /// A scheduled event of the type that runs from `start` to `end`, with three prize rows of 100, 50 and 10 coins.
    Ptr<LeaderboardEventMessage> AddEvent(int id, std::string type, int64_t start, int64_t end, int qualifyScore = 0) {
        auto event = New<LeaderboardEventMessage>();
        event->id = id;
        event->scheduledEventType = std::move(type);
        event->globalStartTime = static_cast<int>(start);
        event->globalEndTime = static_cast<int>(end);
        event->collectColor = event->scheduledEventType.starts_with("leaderboard_color") ? 3 : 0;
        event->qualification = New<LevelRewardMessage>(qualifyScore, std::vector<Ptr<RewardItemMessage>>{});
        for (int coins : {100, 50, 10}) {
            event->rankRewards.push_back(
                New<LevelRewardMessage>(0, std::vector<Ptr<RewardItemMessage>>{New<RewardItemMessage>(1301, coins)}));
        }
        LeaderboardManager::LeaderboardEvents().push_back(event);
        return event;
    }

    /// The player's record of the event, made as the game makes it.
    static Ptr<UserLeaderboardEventMessage> Enter(const LeaderboardEventMessage& event, int score = 0) {
        return Manager().CreateUserLeaderboardEventMessage(event, score);
    }

    /// A cached board whose rows have these scores, the player's row at `mine`.
    static void Cache(UserLeaderboardEventMessage& record, const std::vector<int>& scores, int mine = 0) {
        record.cachedLeaderboard = New<CachedLeaderboardMessage>();
        for (size_t i = 0; i < scores.size(); ++i) {
            auto entry = New<ScoreLeaderboardEntry>();
            entry->userID = static_cast<int>(i) == mine ? Tracker::UserID() : Concat("u", 900 + i);
            entry->score = scores[i];
            record.cachedLeaderboard->entries.push_back(entry);
        }
    }

    static LeaderboardManager& Manager() { return LeaderboardManager::Instance(); }

    std::vector<std::vector<std::string>> Reported(const std::string& category) const {
        std::vector<std::vector<std::string>> found;
        for (const Ptr<ClientEvent>& event : state->events) {
            if (event->category == category) {
                found.push_back({event->data["d1"], event->data["d2"], event->data["d3"]});
            }
        }
        return found;
    }
};

} // namespace velmora::test
