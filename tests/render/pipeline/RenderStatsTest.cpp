/*
 * Checks two measurements of the renderer: a window of recent frames that gives frame rate and
 * render time, and a record of play time that is sent as a tracker event. The window is fed pairs
 * of StartFrame and EndFrame with made-up times, and the record gets one ProcessFrame a frame.
 * Both work on the intervals between frames and clamp them, so one long stall cannot outweigh the
 * rest.
 */
#include "render/pipeline/RenderStats.h"
#include "app/backend/Tracker.h"
#include "app/startup/AppHooks.h"
#include "support/PlayerFixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A player, with the renderer's statistics going out as the game sends them.
class RenderStatsTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        test::PlayerFixture::SetUp();
        InstallAppHooks();
    }
};

/// A window of `count` frames `interval` seconds apart.
RenderStats Frames(int count, float interval) {
    RenderStats stats;
    for (int i = 0; i < count; ++i) {
        const float now = 1 + static_cast<float>(i) * interval;
        // The frame starts half an interval before it ends, so its render time is half the
        // interval: 1/60 s at 30 frames a second.
        stats.StartFrame(now - interval / 2);
        stats.EndFrame(now, false, 0, 1);
    }
    return stats;
}

// Events are kept in the order they were tracked, so the last match is the newest. Gives null when
// none was sent, which the tests use to check that nothing went out.
Ptr<ClientEvent> LastRenderStats() {
    Ptr<ClientEvent> found;
    for (const Ptr<ClientEvent>& event : Tracker::State()->events) {
        if (event->category == "renderStats") {
            found = event;
        }
    }
    return found;
}

TEST(RenderStatsWindow, GivesTheFrameRateOfItsLastNinetyFramesWithEachIntervalClamped) {
    // One frame has no interval to measure, so the rate is 0.
    EXPECT_EQ(Frames(1, 1 / 30.f).FPS(), 0);
    const RenderStats steady = Frames(120, 1 / 30.f);
    EXPECT_TRUE(steady.FPSAvailable());
    EXPECT_NEAR(steady.FPS(), 30, 0.01f);
    // One frame short of the ninety that the window needs.
    EXPECT_FALSE(Frames(89, 1 / 30.f).FPSAvailable());
    // Intervals of 2 s are clamped to 0.5 s, which gives 2 frames a second; those of 0.0001 s are
    // raised to 0.001 s, which gives 1000.
    EXPECT_NEAR(Frames(10, 2).FPS(), 2, 1e-4f);
    EXPECT_NEAR(Frames(10, 0.0001f).FPS(), 1000, 0.5f);
    EXPECT_NEAR(steady.AverageRenderTime(), 1 / 60.f, 1e-5f);
}

TEST(RenderStatsWindow, AnEmptyWindowHasNoAverageRenderTime) {
    RenderStats stats = Frames(5, 0.1f);
    // With no frames left, both averages must give 0 instead of dividing by zero.
    stats.ResetFps();
    EXPECT_EQ(stats.AverageRenderTime(), 0);
    EXPECT_EQ(stats.FPS(), 0);
}

TEST_F(RenderStatsTest, ARecordSendsItsTimesByPauseModeAndHeatOnceAndThenStartsAgain) {
    RenderAnalytics analytics(300, 0.001f, 0.5f);
    // Nothing has been recorded yet, so there is nothing to send.
    analytics.Send();
    EXPECT_FALSE(LastRenderStats());

    // The first frame only sets the time; the very high mode counts in the unpaused time alone.
    analytics.ProcessFrame(10, false, 1, 2);
    analytics.ProcessFrame(10.5f, false, 1, 2);
    // The gap of 2 s counts as 0.5 s. Unpaused time is then 0.5 + 0.5 = 1 s in two frames, a rate
    // of 2 (d13 and d11); paused time is 0.25 s in one frame, a rate of 4 (d12 and d10).
    analytics.ProcessFrame(12.5f, false, 3, 4);
    analytics.ProcessFrame(12.75f, true, 0, 2);
    analytics.Send();
    const Ptr<ClientEvent> sent = LastRenderStats();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->data["d10"], "4");
    EXPECT_EQ(sent->data["d11"], "2");
    EXPECT_EQ(sent->data["d12"], "0.25");
    EXPECT_EQ(sent->data["d13"], "1");
    EXPECT_EQ(sent->data["d16"], "0.5");
    EXPECT_EQ(sent->data["d17"], "0");
    EXPECT_EQ(sent->data["d19"], "0.5");
    EXPECT_EQ(sent->data["d21"], "0.5");
    EXPECT_EQ(sent->data["d30"], "v2");

    // Sending emptied the record, so a second call right after it adds no event.
    const size_t count = Tracker::State()->events.size();
    analytics.Send();
    EXPECT_EQ(Tracker::State()->events.size(), count);
}

TEST_F(RenderStatsTest, ARecordWhollyPausedHasNoUnpausedTime) {
    RenderAnalytics analytics(300, 0.001f, 0.5f);
    // Five frames make four intervals of 0.1 s, all paused, hence a rate of 10. The float steps
    // are not exact, so d10 is compared as a number.
    for (int i = 0; i < 5; ++i) {
        analytics.ProcessFrame(1 + static_cast<float>(i) * 0.1f, true, 0, 1);
    }
    analytics.Send();
    const Ptr<ClientEvent> sent = LastRenderStats();
    ASSERT_TRUE(sent);
    EXPECT_NEAR(std::stof(sent->data["d10"]), 10, 1e-4f);
    EXPECT_EQ(sent->data["d11"], "0");
    EXPECT_EQ(sent->data["d13"], "0");
    EXPECT_EQ(sent->data["d15"], "0");
}

TEST_F(RenderStatsTest, SendsByItselfOnceFiveMinutesOfFramesHaveGathered) {
    RenderAnalytics analytics(300, 0.001f, 0.5f);
    float now = 1;
    // The first frame only sets the time, so frame 601 completes 600 x 0.5 = 300 s. Steps of 0.5 s
    // are just at the clamp and lose nothing.
    for (int i = 0; i <= 600 && !LastRenderStats(); ++i, now += 0.5f) {
        analytics.ProcessFrame(now, false, 0, 1);
    }
    ASSERT_TRUE(LastRenderStats());
    EXPECT_EQ(LastRenderStats()->data["d13"], "300");
}

} // namespace
} // namespace velmora
