/*
 * Plays rewarded videos and interstitials on placeholder ads and checks the game's state, the
 * stored watch history and the tracked events. The fixture supplies placements through the user
 * config and the player's progress through a hook. StartRewardedVideo waits until the ad is ready
 * and shows it; WatchAndClose then lets time pass, closes it and waits for the callback. Caps are
 * tested on a simulated clock.
 */
#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "messages/base/Json.h"
#include "messages/user/UserStateMessage.h"
#include "platform/ads/PlaceholderAdScreen.h"
#include "services/ads/AdMediationManager.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/ads/WatchHistoryManager.h"
#include "services/audio/AudioController.h"
#include "services/input/DebounceManager.h"
#include "support/ServiceFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class AdsTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // HUD may show rewarded videos and Won interstitials; Capped is there for its limits,
        // three watches a day at least 300 seconds apart.
        state->userConfig = Json::FromJson<UserConfigMessage>(R"({"rewardedVideo": {
            "enabledRewardVideoPlacements": ["HUD"], "enabledInterstitialPlacements": ["Won"],
            "placementCaps": [{"placement": "Capped", "countPerDay": 3, "secondsBetween": 300}]}})");
        Hooks().adConfig = [] { return AdConfig{true, true, true}; };
        // The interstitial events report attempts as 3, one more than the 2 given here.
        Hooks().playerProgress = [] { return PlayerProgress{.level = 12, .attempts = 2, .energy = 4}; };
    }

    RewardedVideoMessage& Config() const { return *state->userConfig->rewardedVideo; }

    void StartRewardedVideo() {
        // WatchAndClose waits for this to be filled, so an earlier video's answer must be cleared
        // first.
        rewarded.reset();
        RewardedVideoManager::Instance().Setup();
        ASSERT_TRUE(test::StepUntil([] { return RewardedVideoManager::Instance().IsReadyForPlacement("HUD"); }));
        RewardedVideoManager::Instance().Show("HUD", 12, 3, "hud", [this](bool earned) { rewarded = earned; });
        // The button that asked for the video debounces all the others.
        DebounceManager::Instance().TouchUp();
    }

    /// Gives the end state that was stored.
    std::string WatchAndClose(double seconds) {
        test::Advance(seconds);
        driver.Tap("PlaceholderAd/Close");
        EXPECT_TRUE(test::StepUntil([this] { return rewarded.has_value(); }));
        return state->user->videoAdWatchHistory["HUD"].back()->endState;
    }

    Driver driver;
    std::optional<bool> rewarded;
};

TEST_F(AdsTest, AVideoFreezesTheGameAndRewardsThoseWhoWatchToItsEnd) {
    const Ref<Camera> camera = GameObject::Create()->AddComponent<Camera>();
    const Ref<Camera> doomed = GameObject::Create()->AddComponent<Camera>();
    AudioController::Instance().SetMasterVolumeMusic(0.5f);
    StartRewardedVideo();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_FALSE(camera->Enabled());
    EXPECT_EQ(AudioController::Instance().MasterVolumeMusic(), 0);
    // One of the cameras present when the ad began is now gone when the game is restored, which
    // must not keep the other from being enabled again.
    DestroyImmediate(doomed->GetGameObject());
    // A second request while the video plays is refused and tracked at once, so its event comes
    // before the first video's.
    RewardedVideoManager::Instance().Show("HUD", 0, 0, "", nullptr);

    EXPECT_EQ(WatchAndClose(PlaceholderAdScreen::kSeconds + 0.1), "rewarded");
    EXPECT_EQ(rewarded, true);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(camera->Enabled());
    EXPECT_EQ(AudioController::SavedMasterVolumeMusic(), 0.5f);
    EXPECT_THAT(events,
                ElementsAre(Event{"rewardedVideo", "failed", "alreadyShowingVideo", "0", "0", "", "placeholder"},
                            Event{"rewardedVideo", "rewarded", "", "12", "3", "hud", "placeholder"}));
}

TEST_F(AdsTest, AVideoClosedEarlyPaysOnlyAfterTheAutomaticRewardTime) {
    // The limit lies between the two closing times: closing after 1 s is denied the reward,
    // closing after 3.5 s earns it.
    Config().automaticRewardAfterSeconds = 2;
    int busyDialogs = 0;
    Hooks().presentProcessingDialog = [&](const std::string&) { ++busyDialogs; };
    StartRewardedVideo();
    EXPECT_EQ(WatchAndClose(1), "rewardPendingDenied");
    EXPECT_EQ(rewarded, false);
    StartRewardedVideo();
    EXPECT_EQ(WatchAndClose(3.5), "rewarded");
    EXPECT_EQ(busyDialogs, 1);
}

TEST_F(AdsTest, AFailedShowRestoresTheGameAndIsTrackedByItsFlag) {
    Config().rewardedVideoTrackingEnableFlags = static_cast<int>(AdEventType::AdDisplayFailed);
    PlatformFaults::Set(PlatformFault::AdDisplay);
    StartRewardedVideo();
    test::StepFrames();
    EXPECT_EQ(rewarded, false);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_THAT(RewardedVideoManager::Instance().GetVideoUnavailbleReason("HUD"),
                testing::StartsWith("AdDisplayFailed - "));

    // Asserted because the loop indexes events[0]. Columns are checked by position, and the
    // streamed number tells which one differs.
    ASSERT_EQ(events.size(), 2u);
    for (const auto& [column, value] : {std::pair{2, "AdDisplayFailed"},
                                        {3, "HUD"},
                                        {7, "3"},
                                        {23, "HUD"},
                                        {29, "0"},
                                        {32, "AdDisplayFailed"},
                                        {40, "0"}}) {
        EXPECT_EQ(events[0].at(column), value) << column;
    }
}

TEST_F(AdsTest, QuittingDuringAVideoDoesNotLeaveTheMusicOff) {
    StartRewardedVideo();
    test::Restart();
    // The music is muted while the ad plays, but the value saved for the next start must still be
    // the full volume.
    EXPECT_EQ(AudioController::SavedMasterVolumeMusic(), 1);
}

TEST_F(AdsTest, FailedLoadsBackOff) {
    PlatformFaults::Set(PlatformFault::AdLoad);
    std::map<AdType, std::vector<int>> failureTimes;
    AdMediationSdk::Instance().reported += [&](const AdEvent& event) {
        if (event.type == AdEventType::AdLoadFailed) {
            failureTimes[event.adType].push_back(static_cast<int>(Time::RealTime()));
        }
    };
    RewardedVideoManager::Instance().Setup();
    InterstitialManager::Instance().Request();
    test::Advance(172);
    // The waits are 2, 8, 32, 64 and 64 seconds: each four times the last, held at 64.
    EXPECT_THAT(failureTimes[AdType::RewardedVideo], ElementsAre(0, 2, 10, 42, 106, 170));
    // Here the waits double: 2, 4, 8, 16, 32 and 64 seconds. The next attempt falls after the 172
    // seconds that are played.
    EXPECT_THAT(failureTimes[AdType::Interstitial], ElementsAre(0, 2, 6, 14, 30, 62, 126));
}

TEST_F(AdsTest, CapsCountTheLatestWatches) {
    const int64_t start = Clock::UnixSeconds();
    // Moves the clock as well as asking, so a watch created afterwards is stamped with the time
    // last asked about.
    const auto isCappedAt = [start](int seconds) {
        Clock::Simulate(start + seconds);
        return WatchHistoryManager::IsPlacementCapped("Capped");
    };
    for (const int seconds : {0, 300, 600}) {
        EXPECT_FALSE(isCappedAt(seconds));
        WatchHistoryManager::CreateNewWatchHistory("Capped");
        EXPECT_TRUE(isCappedAt(seconds + 299));
    }
    // The first watch, at 0, still counts at 86399 and makes three; one second later it is a day
    // old, which leaves two.
    EXPECT_TRUE(isCappedAt(86399));
    EXPECT_FALSE(isCappedAt(86400));

    for (int i = 0; i < 8; ++i) {
        WatchHistoryManager::CreateNewWatchHistory("Capped");
    }
    EXPECT_EQ(state->user->videoAdWatchHistory["Capped"].size(), 10u);
    // Three and eight watches make eleven, but ten are kept: the oldest, at start, is dropped and
    // the one at 300 becomes the first.
    EXPECT_EQ(state->user->videoAdWatchHistory["Capped"].front()->startTime, start + 300);
}

TEST_F(AdsTest, AtMostEverySecondLevelEndsInAnInterstitial) {
    InterstitialManager& interstitials = InterstitialManager::Instance();
    std::vector<std::string> calls;
    Hooks().interstitialShown = [&] { calls.push_back("offer"); };
    EXPECT_FALSE(interstitials.Show("Won"));
    EXPECT_FALSE(interstitials.Show("Won"));

    interstitials.Request();
    test::StepFrames(3);
    EXPECT_FALSE(interstitials.Show("Unlisted"));
    ASSERT_TRUE(interstitials.Show("Won", [&] { calls.push_back("handler"); }));
    driver.Tap("PlaceholderAd/Close");
    test::StepFrames(3);
    EXPECT_FALSE(interstitials.Show("Won"));

    EXPECT_THAT(calls, ElementsAre("offer", "handler"));
    // Four calls to Show return false, yet only one is tracked, for want of an available ad; the
    // other refusals leave no event.
    EXPECT_THAT(events, ElementsAre(Event{"interstitial", "failed", "interstitialNotAvailable", "", "12", "3", "4",
                                          "placeholder"},
                                    Event{"interstitial", "closed", "", "", "12", "3", "4", "placeholder"}));
}

} // namespace
} // namespace velmora
