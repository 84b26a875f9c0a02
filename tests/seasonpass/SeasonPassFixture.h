#pragma once

#include "app/startup/AppHooks.h"
#include "engine/core/Time.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "support/PlayerFixture.h"

namespace velmora::test {

inline constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
inline constexpr int kCoins = RewardItemMessage::CoinItemId;

/// A level-45 player on 2 March 2027, with content that the test fills with schedules and seasons. Seasons take the
/// orchard theme, whose art ships with the game, unless a test names another.
class SeasonPassFixture : public PlayerFixture {
protected:
    using RewardType = SeasonPassEvent::RewardType;
    using PurchaseType = SeasonPassEvent::PurchaseType;

    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        SetSavedLevel(45);
        At(kMarch1 + 86'400);
        context->autoRegisteredMessages = New<RemoteContextAutoMessage>();
        NameTheme("orchard", "orchard");
        SeasonPassEvent::ResetAssetRequests();
    }

    void At(int64_t now) {
        state->timeSkew = 0;
        state->lastKnownServerTime = now;
        Clock::Simulate(now);
    }

    void NameTheme(const std::string& themeId, const std::string& assetKey) {
        const std::string key = "SEASON_PASS:THEME_INFO:" + themeId + ":themedAssetKey";
        (context->strings[key] = New<LocalizableStringMessage>())->en = assetKey;
    }

    /// One item of a step of a schedule.
    void Step(int schedule, int points, int item, int quantity, int64_t furniture = 0) {
        auto row = New<SeasonPassRewardScheduleItemMessage>();
        row->id = schedule;
        row->points = points;
        row->rewardItemId = item;
        row->rewardQuantity = quantity;
        row->rewardDiyItemId = furniture;
        context->autoRegisteredMessages->seasonPassRewardScheduleItems.push_back(row);
        SeasonPassManager::Instance().Reset();
    }

    Ptr<SeasonPassEventInfoMessage> Info(int id, int season, int regular, int premium, int deluxe = 0,
                                         std::string theme = "orchard") {
        auto info = New<SeasonPassEventInfoMessage>();
        info->id = id;
        info->seasonId = season;
        info->rewardScheduleId = regular;
        info->premiumRewardScheduleId = premium;
        info->deluxeRewardScheduleId = deluxe;
        info->specialPremiumRewardPoints = -1;
        info->themeId = std::move(theme);
        context->autoRegisteredMessages->seasonPassEventInfo.push_back(info);
        SeasonPassManager::Instance().Reset();
        return info;
    }

    /// The season of a schedule entry, kept as the schedule would keep it; none when it makes none.
    Ptr<SeasonPassEventMessage> Schedule(int id, std::string date = "LD:2027-03-01", int days = 28,
                                         std::string type = "season_pass_v21") {
        EventSchedulerMessage entry;
        entry.id = id;
        entry.eventType = std::move(type);
        entry.localStartDate = std::move(date);
        entry.localDays = days;
        Ptr<SeasonPassEventMessage> event = SeasonPassManager::Instance().ProcessSeasonPassEvent(entry);
        if (event) {
            SeasonPassManager::SeasonPassEvents().push_back(event);
        }
        return event;
    }

    /// A season of regular steps at 0, 50 and 100 and premium steps at 50 and 80, each paying coins.
    Ptr<SeasonPassEventMessage> StandardSeason(int id = 1, int season = 56, int deluxe = 0) {
        Step(10, 0, kCoins, 10);
        Step(10, 50, kCoins, 50);
        Step(10, 100, kCoins, 100);
        Step(20, 50, kCoins, 500);
        Step(20, 80, kCoins, 800);
        Info(id, season, 10, 20, deluxe);
        return Schedule(id);
    }

    static SeasonPassManager& Passes() { return SeasonPassManager::Instance(); }
};

} // namespace velmora::test
