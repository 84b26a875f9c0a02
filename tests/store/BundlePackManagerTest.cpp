/*
 * Checks which bundle pack the manager offers as level, country, payer state, server settings and
 * time change. The tests write straight into the saved player data and move a simulated clock,
 * then ask the manager again. Its answer is also stored as the active pack and its start time, so
 * a test that wants a fresh choice first sets the active ID back to 0. Pack 7 is the standard
 * offer that the other cases are measured against.
 */
#include "store/bundles/BundlePackManager.h"

#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerPurchases.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/BundlePackMessages.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "store/LoggedInFixture.h"
#include "store/StoreManagerCombined.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kWindow = 3 * TimeUtils::Day;
constexpr int kCooldown = TimeUtils::Day;

class BundlePackManagerTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(19);
        // The tests below take it that the store can sell pack 7; without it they would fail for a
        // reason of their own.
        ASSERT_TRUE(App::Store().GetProduct(App::Config().GetBundlePack(7)->productId)) << "the store sells pack 7";
    }

    static BundlePackManager& Packs() { return BundlePackManager::Instance(); }
    // Gives 0 when there is no offer, so that one comparison covers both cases.
    static int Current() {
        const Ptr<BundlePackMessage> pack = Packs().GetCurrentBundlePack();
        return pack ? pack->bundleId : 0;
    }
    // Simulate takes an absolute time, so steps add up from wherever the clock now stands.
    static void Pass(int seconds) { Clock::Simulate(Clock::UnixSeconds() + seconds); }
    // Creates the server's settings on first use, as the state may hold none yet.
    static UserConfigMessage& ServerConfig() {
        if (!App::State()->userConfig) {
            App::State()->userConfig = New<UserConfigMessage>();
        }
        return *App::State()->userConfig;
    }
};

TEST_F(BundlePackManagerTest, ANewPlayerIsOfferedTheStandardPackOfTheirCountryAndAPayerNone) {
    EXPECT_EQ(Current(), 7);
    SetSavedLevel(18);
    Saved().activeBundlePackID = 0;
    EXPECT_EQ(Current(), 0) << "below level 19";

    LaunchOptions brazil = Options();
    brazil.locale = "pt_BR";
    Launch(brazil);
    WaitForStore();
    SetSavedLevel(19);
    Saved().activeBundlePackID = 0;
    EXPECT_EQ(Packs().InternalBundlePack()->bundleId, 11) << "the store here does not sell it";

    SetSavedFlag(UserFlags::Payer, true);
    Saved().activeBundlePackID = 0;
    EXPECT_TRUE(UserPurchases().IsPayer());
    EXPECT_EQ(Current(), 0) << "no web store, so not its exclusive pack either";
}

TEST_F(BundlePackManagerTest, APackRunsItsWindowThenCoolsDownThenStartsAfresh) {
    const Ptr<BundlePackMessage> pack = Packs().GetCurrentBundlePack();
    // Read after the pack was asked for, when its window has begun with the full three days left.
    const int start = Saved().bundlePackStartTime;
    EXPECT_EQ(Saved().activeBundlePackID, 7);
    EXPECT_EQ(TimeLeft(*pack), kWindow);

    // The window ends exactly at its length: one second earlier a second is left, at three days
    // nothing is. The cooldown ends in the same way, so the next start falls four days after the
    // first.
    Pass(kWindow - 1);
    EXPECT_EQ(Current(), 7);
    EXPECT_EQ(TimeLeft(*pack), 1);
    Pass(1);
    EXPECT_EQ(Current(), 0) << "cooling down";
    EXPECT_EQ(TimeLeft(*pack), 0);
    Pass(kCooldown - 1);
    EXPECT_EQ(Current(), 0);
    Pass(1);
    EXPECT_EQ(Current(), 7);
    EXPECT_EQ(Saved().bundlePackStartTime, start + kWindow + kCooldown);
}

TEST_F(BundlePackManagerTest, TheServersSpecialPackWaitsThirtyDaysAfterASpecialPurchase) {
    ServerConfig().specialPack = 8;
    // 29 and 31 days lie on either side of the thirty-day wait. At 29 the standard pack is still
    // given, although the server already names pack 8.
    Saved().lastSpecialPackPurchaseTime = static_cast<int>(TimeUtils::Now() - 29 * TimeUtils::Day);
    EXPECT_EQ(Current(), 7);

    Saved().activeBundlePackID = 0;
    Saved().lastSpecialPackPurchaseTime = static_cast<int>(TimeUtils::Now() - 31 * TimeUtils::Day);
    EXPECT_EQ(Packs().InternalBundlePack()->bundleId, 8);
    EXPECT_EQ(Saved().activeBundlePackID, 8);

    // The special pack stays set to 8, so the 0 comes from the switched-off purchases alone.
    ServerConfig().iapDisabled = true;
    EXPECT_EQ(Packs().SpecialPackID(), 0);
    EXPECT_FALSE(Packs().InternalBundlePack()) << "no purchases at all";
}

TEST_F(BundlePackManagerTest, ThePopupShowsAtMostOnceADay) {
    ASSERT_TRUE(Packs().CanShowPopup());
    EXPECT_TRUE(Packs().ShowPopupIfNeeded());
    EXPECT_EQ(Packs().LastPopupTime(), TimeUtils::Now());
    EXPECT_FALSE(Packs().ShowPopupIfNeeded());
    // Exactly one day after the popup is still too soon; the gap has to be longer than a day,
    // hence the extra second.
    Pass(TimeUtils::Day);
    EXPECT_FALSE(Packs().CanShowPopup());
    Pass(1);
    EXPECT_TRUE(Packs().CanShowPopup());
}

} // namespace
} // namespace velmora::test
