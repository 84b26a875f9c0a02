/*
 * Sets the simulated device clock and the last known server time to exact seconds around a limit,
 * and checks what the event rules answer on each side. The cases cover when an event runs and
 * ends, how local dates become timestamps, which versions are accepted and how far apart popups
 * stay.
 */
#include "events/EventManager.h"
#include "app/startup/AppHooks.h"
#include "leaderboards/LeaderboardManager.h"
#include "lte/LTEManager.h"
#include "support/PlayerFixture.h"

#include "engine/core/Time.h"
#include "events/EventsService.h"

namespace velmora::test {
namespace {

class EventManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
    }
};

constexpr int64_t kStart = 1'790'000'000;
constexpr int64_t kEnd = kStart + 86'400;

TEST_F(EventManagerTest, AnEventRunsByTheServerClockAndAFastDeviceStartsItAtMostAMomentEarly) {
    struct Case {
        int64_t device;
        int64_t lastServer;
        bool active;
        bool completed;
    };
    // A server time 100 seconds short of the start is near enough and 300 is not. The end has no
    // margin: one clock at `kEnd` completes the event, even with the other a second short.
    const std::vector<Case> cases{
        {kStart + 200, kStart - 100, true, false},  // the device is ahead, within the margin
        {kStart + 200, kStart - 300, false, false}, // too far ahead
        {kStart - 10, kStart, true, false},         // the server has already started it
        {kEnd, kEnd - 1, false, true},              // either clock ends it
        {kEnd - 1, kEnd, false, true},
    };
    for (const Case& c : cases) {
        state->timeSkew = 0;
        state->lastKnownServerTime = c.lastServer;
        Clock::Simulate(c.device);
        EXPECT_EQ(EventsService::IsActive(kStart, kEnd), c.active) << c.device - kStart << " " << c.lastServer - kStart;
        EXPECT_EQ(EventsService::IsCompleted(kEnd), c.completed) << c.device - kStart;
    }
}

TEST_F(EventManagerTest, ALocalDateStartsAtLocalMidnightToTheHourBelow) {
    Clock::SetTimeZone("Asia/Kolkata");
    // Midnight of 1 March in India is 18:30 UTC on 29 February.
    EXPECT_EQ(EventsService::GetStartDate("LD:2024-03-01"), 1'709'229'600);
    // Days are counted from the rounded start, 18:00 UTC, as 86,400 seconds each.
    EXPECT_EQ(EventsService::GetEndDate("LD:2024-03-01", 2), 1'709'229'600 + 2 * 86'400);
    // A month of one digit is refused. The result must stay negative although 30 days are asked
    // for, so a failed start cannot simply have the days added to it.
    EXPECT_LT(EventsService::GetEndDate("LD:2024-3-01", 30), 0);
}

TEST_F(EventManagerTest, AnEventAsksAtMostForThisVersion) {
    const std::string own = AppConfig::VERSION();
    EXPECT_TRUE(EventsService::IsVersionSupported(""));
    // A letter after the same number does not make a later version, but a further part does.
    EXPECT_TRUE(EventsService::IsVersionSupported(own + "g"));
    EXPECT_FALSE(EventsService::IsVersionSupported(own + ".1"));
    EXPECT_TRUE(EventsService::IsVersionSupported("0.1"));
}

TEST_F(EventManagerTest, EventPopupsKeepApartEvenAfterTheClockWentBack) {
    state->timeSkew = 0;
    Clock::Simulate(kStart);
    EventManager::RecordEventPopup();
    Clock::Simulate(kStart + 29);
    EXPECT_TRUE(EventManager::CanShowEventPopup(true));
    EXPECT_FALSE(EventManager::CanShowEventPopup(false));
    Clock::Simulate(kStart + 30);
    EXPECT_TRUE(EventManager::CanShowEventPopup(false));
    // The look at this earlier time is refused, yet the wait then ends 30 seconds after it, at
    // `kStart` - 970, and not 30 seconds after the recorded `kStart`. Without that, a clock set
    // back would hold popups off until it caught up.
    Clock::Simulate(kStart - 1000);
    EXPECT_FALSE(EventManager::CanShowEventPopup(false));
    Clock::Simulate(kStart - 970);
    EXPECT_TRUE(EventManager::CanShowEventPopup(false));
}

TEST_F(EventManagerTest, WithNoEventRunningTheHomeLevelCarriesNoTickets) {
    EXPECT_FALSE(LTEManager::Instance().UseTickets());
    EXPECT_FALSE(LeaderboardManager::Instance().UseColoredTiles());
}

} // namespace
} // namespace velmora::test
