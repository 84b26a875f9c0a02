#include "driver/HomeDriver.h"
#include "engine/core/Time.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "services/assets/AssetBundleManager.h"
#include "support/GameFixture.h"
#include "support/HeldBundle.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora::test {
namespace {

/// Noon on 9 January 2027: the winter festival runs and the sofa workshop, the next event, starts in 36 hours.
constexpr int64_t kWorkshopInADayAndAHalf = 1'799'496'000;
/// Noon on 8 January 2027, 60 hours before the workshop.
constexpr int64_t kWorkshopInTwoDaysAndAHalf = 1'799'409'600;
constexpr int64_t kThirteenHours = 13 * 3'600;
constexpr int64_t kSofa = 2001;
constexpr std::string_view kSofaBundle = "room2001_v1_android_63";

/// A level-21 player at home whose packaged content lacks the workshop's room, which a content network of the test's
/// own holds back until the test lets it go, or refuses.
class LTEPrefetch : public GameFixture {
protected:
    void TearDown() override {
        network.Release();
        GameFixture::TearDown();
    }

    void ArriveAt(int64_t now) {
        LaunchOptions options = DefaultOptions();
        options.now = now;
        options.backend = "local";
        options.dataFolder /= Concat("lte-prefetch-", now);
        std::filesystem::remove_all(options.dataFolder);
        options.contentFolder =
            ContentWithoutBundle(options.dataFolder.parent_path() / "content-without-the-sofa", kSofaBundle);
        options.settings["ASSET_BUNDLE_URL"] = network.Url();
        Launch(options);
        driver.Run("player 21");
        driver.Run("finish 462");
        PassEveryHomePopup(driver);
    }

    HeldBundleNetwork network{kSofaBundle};
};

TEST_F(LTEPrefetch, TheNextEventsRoomIsFetchedOnceWhileTheHomeWaitsWithinTwoDaysOfItsStart) {
    ArriveAt(kWorkshopInADayAndAHalf);
    const Ptr<LTE> next = LTEManager::Instance().FindNextEvent();
    ASSERT_TRUE(next);
    ASSERT_EQ(next->expansionId, kSofa);
    driver.Advance(60);
    EXPECT_EQ(network.Requests(), 1) << "one ask while the download is under way, however often the popups run";
    EXPECT_FALSE(next->AssetsReady(false));

    network.Release();
    driver.WaitUntil([&] { return next->AssetsReady(false); }, "the workshop's room on the device");
    EXPECT_EQ(network.Requests(), 1);
    EXPECT_TRUE(AssetBundleManager::Instance().IsDownloaded(std::string(kSofaBundle)));
}

TEST_F(LTEPrefetch, AnEventFurtherOffIsNotFetchedAndAFetchThatFailedIsNotAskedForAgain) {
    network.refuse = true;
    ArriveAt(kWorkshopInTwoDaysAndAHalf);
    driver.Advance(60);
    EXPECT_EQ(network.Requests(), 0) << "60 hours before its start";

    Clock::Simulate(Clock::UnixSeconds() + kThirteenHours);
    PassEveryHomePopup(driver);
    driver.Advance(60);
    EXPECT_EQ(network.Requests(), 1) << "47 hours before";
    driver.Advance(120);
    EXPECT_EQ(network.Requests(), 1) << "the failed fetch is left to the event's own start";
}

} // namespace
} // namespace velmora::test
