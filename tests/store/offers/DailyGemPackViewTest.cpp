/*
 * Opens the pack's dialog on the player's record and checks what it shows as that record and the
 * app's state change beneath it. Before the purchase it presents an offer with buy buttons;
 * afterwards it shows the days, each moving between locked, countdown, ready and collected. Taps
 * go through the driver and their effect is read from the wallet. Other tests cover the web
 * store's button, closing when purchases are switched off, and the way to the explanation and
 * back.
 */
#include "store/offers/DailyGemPackView.h"

#include "app/App.h"
#include "app/backend/WebstoreClient.h"
#include "config/player/PlayerWallet.h"
#include "engine/scene/GameObject.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/OfferMessages.h"
#include "messages/store/WebstoreMessages.h"
#include "store/LoggedInFixture.h"
#include "store/bundles/BundlePackManager.h"
#include "store/offers/DailyGemPackManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kDialog[] = "DailyGemPackDialog";
constexpr int kDay = 86400;

class DailyGemPackViewTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(DailyGemPackManager::MinLevel);
        BundlePackManager::Instance().SetLastPopupTime(static_cast<int>(Clock::UnixSeconds()));
        // The level has to be set first, since the manager gives no record below it.
        record = DailyGemPackManager::Instance().GetUserDailyGemPack();
        ASSERT_NE(record, nullptr);
    }

    // Shows whichever state the record is in, so a test that buys beforehand opens straight onto
    // the days.
    void Open() {
        DailyGemPackView::Present(record, false);
        driver.Advance(1);
    }

    static bool Shown(const std::string& path) {
        const Ref<GameObject> object = Driver::Find(path);
        return object && object->ActiveInHierarchy();
    }

    Ptr<UserDailyGemPackMessage> record;
};

TEST_F(DailyGemPackViewTest, TheOfferTurnsIntoItsDaysOnceBoughtAndOpensOnlyOnce) {
    Open();
    EXPECT_FALSE(DailyGemPackView::Present(record, false)) << "asked again while it is open";
    EXPECT_TRUE(Shown(Concat(kDialog, "/Panel/Intro")));
    EXPECT_TRUE(Shown(Concat(kDialog, "/Panel/Buy")));
    EXPECT_TRUE(Shown("Daily Gem Pack Day: 1/PrePurchase"));

    // The dialog is already open and is not presented again: it has to notice the purchase by
    // itself.
    DailyGemPackManager::Instance().Purchase(record);
    driver.Advance(1);
    EXPECT_FALSE(Shown(Concat(kDialog, "/Panel/Intro")));
    EXPECT_FALSE(Shown(Concat(kDialog, "/Panel/Buy")));
    EXPECT_TRUE(Shown("Daily Gem Pack Day: 1/Ready"));
    EXPECT_TRUE(Shown("Daily Gem Pack Day: 2/Locked"));

    // Read after the purchase, so the difference is the collected day alone.
    const int gems = UserWallet().Gems();
    driver.Tap("Daily Gem Pack Day: 1/Ready/Collect");
    driver.Advance(1);
    EXPECT_EQ(UserWallet().Gems() - gems, DailyGemPackManager::GDP(*record)->rewards[0]);
    EXPECT_TRUE(Shown("Daily Gem Pack Day: 1/Collected"));
    EXPECT_TRUE(Shown("Daily Gem Pack Day: 2/Countdown"));
    // One second more than a day ends the countdown. Day 2 has then gone from locked to countdown
    // to ready, without the dialog being reopened.
    Clock::Simulate(Clock::UnixSeconds() + kDay + 1);
    driver.Advance(1);
    EXPECT_TRUE(Shown("Daily Gem Pack Day: 2/Ready"));
}

/// The day's button is a thin strip under its gems; a finger that lands on the gems collects them all the same.
TEST_F(DailyGemPackViewTest, ATapAnywhereOnTheReadyDayCollectsIt) {
    DailyGemPackManager::Instance().Purchase(record);
    Open();
    const int gems = UserWallet().Gems();
    // The tap is aimed at the gem picture rather than the Collect button, and must pay exactly the
    // first day's reward.
    driver.Tap("Daily Gem Pack Day: 1/Gem");
    driver.Advance(1);
    EXPECT_EQ(UserWallet().Gems() - gems, DailyGemPackManager::GDP(*record)->rewards[0]);
    EXPECT_TRUE(Shown("Daily Gem Pack Day: 1/Collected"));
}

/// Two prices side by side gave no sign of which store each one is, where the shop's cells name the web store's.
TEST_F(DailyGemPackViewTest, BesideThePlatformsPriceTheWebStoresButtonNamesItsStore) {
    // Chosen before the dialog opens, so that it is built with both buttons. The message stores
    // the flow as a plain integer, hence the cast.
    App::State()->webstore->purchaseFlow = static_cast<int32_t>(WebstoreClient::StorePurchaseFlow::TwoButtons);
    Open();
    const std::string web = Concat(kDialog, "/Buy/WebBuyButton");
    ASSERT_TRUE(Shown(web));
    EXPECT_THAT(Driver::Texts(web), testing::HasSubstr("Web store"));
    // The platform's button is checked too, because the name only tells the two apart if it
    // appears on one of them.
    EXPECT_THAT(Driver::Texts(Concat(kDialog, "/Buy/BuyButton")), testing::Not(testing::HasSubstr("Web store")));
}

TEST_F(DailyGemPackViewTest, TheOfferClosesWhenPurchasesAreSwitchedOff) {
    Open();
    ASSERT_TRUE(Shown(kDialog));
    App::State()->userConfig = New<UserConfigMessage>();
    // The record is still an unbought offer, which lapses without purchases; a bought pack would
    // stay in force.
    App::State()->userConfig->iapDisabled = true;
    // Nothing asks the dialog to close; it reacts to the changed config while time advances.
    driver.Advance(2);
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_FALSE(DailyGemPackView::IsShowing());
}

TEST_F(DailyGemPackViewTest, TheExplanationReplacesTheOfferAndGivesItBackWhenClosed) {
    Open();
    driver.Tap(Concat(kDialog, "/Panel/InfoCorner/Info"));
    driver.Advance(2);
    // The offer leaves the screen while the explanation is up, and closing the explanation brings
    // it back without another call to Present from the test.
    EXPECT_FALSE(Shown(kDialog));
    ASSERT_TRUE(Shown("DailyGemPackInfoDialog"));
    driver.Tap("DailyGemPackInfoDialog/Panel/Okay");
    driver.Advance(2);
    EXPECT_FALSE(Shown("DailyGemPackInfoDialog"));
    EXPECT_TRUE(Shown(kDialog));
}

} // namespace
} // namespace velmora::test
