/*
 * Drives the timed gem sale from the user config through its manager to the shop lists, the popup
 * and the home's counter. The fixture puts one sale message into the app state and keeps a pointer
 * to it, so a test changes the running sale by writing to its fields, and the next manager call
 * answers by the new values. Two clocks are at work: the sale's window follows the server's time,
 * while the popup's daily limit and its closing follow the device's. One test sets the two a day
 * apart to tell them from each other.
 */
#include "store/offers/GemSaleManager.h"

#include "store/offers/GemSaleView.h"

#include "app/backend/Tracker.h"
#include "app/backend/WebstoreClient.h"
#include "driver/HomeDriver.h"
#include "engine/app/Preferences.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "events/EventsService.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/OfferMessages.h"
#include "messages/store/WebstoreMessages.h"
#include "services/time/TimeUtils.h"
#include "store/BundlePackStoreProduct.h"
#include "store/FavorPackage.h"
#include "store/LoggedInFixture.h"
#include "store/StoreProduct.h"
#include "store/bundles/BundlePackManager.h"
#include "store/shop/SmartCurrencyShopView.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kPopup[] = "GemSaleDialog";
constexpr int64_t kDay = 86400;

class GemSaleTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(GemSaleManager::kMinLevel);
        BundlePackManager::Instance().SetLastPopupTime(int(Clock::UnixSeconds()));
        // A time left here by an earlier test would hold the popup back for a day, so each test
        // starts with none.
        Preferences::DeleteKey(GemSaleManager::kLastShownPopupTimeKey);
        sale = New<GemSaleMessage>();
        // 20 stands before 10 so that a product list sorted upwards would fail the order check in
        // the first test.
        sale->saleProductIds = {"in.dovo.velmoraplus.favor.20.d30", "in.dovo.velmoraplus.no.such.pack",
                                "in.dovo.velmoraplus.favor.10.d30"};
        sale->percentOff = 30;
        sale->dialogHeaderLocKey = "GEM_SALE:HEADER";
        sale->dialogHeaderTopLocKey = "GEM_SALE:HEADER_TOP";
        sale->dialogBodyLocKey = "GEM_SALE:BODY";
        // The window reaches a day to either side of the present, so the sale runs unless a test
        // moves one of its ends.
        sale->startTimeUTC = Now() - kDay;
        sale->expirationTimeUTC = Now() + kDay;
        App::State()->userConfig->gemSale = sale;
    }

    static GemSaleManager& Sale() { return GemSaleManager::Instance(); }
    static int64_t Now() { return TimeUtils::ServerTimeNow(); }
    // The clock is set to an absolute time, so the step is added to its present value and repeated
    // calls add up.
    static void PassSeconds(int seconds) { Clock::Simulate(Clock::UnixSeconds() + seconds); }
    // An object that exists but is inactive, itself or through a parent, does not count as shown,
    // and neither does one that is not found.
    static bool Shown(const std::string& name) {
        const Ref<GameObject> object = Driver::Find(name);
        return object && object->ActiveInHierarchy();
    }

    // The user config holds this same message. Pointing this at a new one would leave the config
    // with the old sale.
    Ptr<GemSaleMessage> sale;
};

TEST_F(GemSaleTest, TheSaleRunsFromItsLevelWithinItsWindowWithTheProductsThatTheStoreSells) {
    // One level too low, the sale still stands in the config, yet the manager answers as if there
    // were none.
    SetSavedLevel(GemSaleManager::kMinLevel - 1);
    EXPECT_FALSE(Sale().SaleActive());
    EXPECT_EQ(Sale().TimeRemaining(), 0);
    EXPECT_FALSE(Sale().ShowPopupIfNeeded());

    SetSavedLevel(GemSaleManager::kMinLevel);
    ASSERT_TRUE(Sale().SaleActive());
    EXPECT_EQ(Sale().TimeRemaining(), sale->expirationTimeUTC - Now());
    std::vector<std::string> ids;
    for (const Ptr<StoreProduct>& product : Sale().SaleProducts()) {
        ids.push_back(product->ProductId);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"in.dovo.velmoraplus.favor.20.d30", "in.dovo.velmoraplus.favor.10.d30"}))
        << "in the sale's order, without the product that the store does not know";
    EXPECT_EQ(Sale().BodyString(), "Gem packs are 30% off while the sale lasts!");

    // At twice the early-start allowance, the start still lies ahead even after that allowance is
    // taken off.
    sale->startTimeUTC = Now() + 2 * EventsService::kEarlyStartSeconds;
    EXPECT_FALSE(Sale().SaleActive()) << "before its start";
    // The start moves back too, so the window stays in order and only its end can make the sale
    // inactive.
    sale->startTimeUTC = Now() - 2 * kDay;
    sale->expirationTimeUTC = Now() - 1;
    EXPECT_FALSE(Sale().SaleActive()) << "after its end";
    EXPECT_EQ(Sale().TimeRemaining(), 0);
}

TEST_F(GemSaleTest, BesideTheWebStoreEachSalePackTakesThePlaceOfTheCopyThatTheShopListsThere) {
    // One bundle and one gem package, because the shop builds those two lists separately and both
    // have to make the exchange.
    sale->saleProductIds = {"in.dovo.velmoraplus.smartshoppack.16.5inf.d30", "in.dovo.velmoraplus.favor.10.5inf.d30"};
    App::State()->webstore->purchaseFlow = static_cast<int32_t>(WebstoreClient::StorePurchaseFlow::TwoButtons);
    ASSERT_TRUE(Sale().SaleActive());
    const auto titled = [](const auto& packs, std::string_view title) {
        return std::ranges::count_if(packs, [&](const auto& pack) { return pack->storeProduct()->Title == title; });
    };
    // Counting both titles tells an exchange from its failures: 1 and 0 means replaced, 1 and 1
    // would mean listed twice, and 0 and 1 would mean that the sale pack never came in.
    EXPECT_EQ(titled(SmartCurrencyShopView::GetAllBundlePacks(), "Elite Bundle - 30% Off"), 1);
    EXPECT_EQ(titled(SmartCurrencyShopView::GetAllBundlePacks(), "Elite Bundle"), 0);
    EXPECT_EQ(titled(SmartCurrencyShopView::GetAllFavorPackages(), "Barrel of Gems - 30% Off"), 1);
    EXPECT_EQ(titled(SmartCurrencyShopView::GetAllFavorPackages(), "Barrel of Gems"), 0);
}

TEST_F(GemSaleTest, ALocalDateGivesTheStartWhenTheServerSendsNoTime) {
    // Zero stands for a time that was not sent, and the manager then falls back on the local date.
    sale->startTimeUTC = 0;
    sale->localStartDate = "LD:2026-09-20";
    EXPECT_EQ(Sale().StartTimeUTC(), EventsService::GetStartDate("LD:2026-09-20"));
    EXPECT_TRUE(Sale().SaleActive());
    sale->localStartDate = "tomorrow";
    EXPECT_EQ(Sale().StartTimeUTC(), 0) << "an unreadable date is no start";
}

TEST_F(GemSaleTest, ThePopupOpensOnceADayOfTheDevicesClockAndOnlyWithItsTexts) {
    // One missing key of the three is enough to hold the popup back.
    sale->dialogHeaderTopLocKey.clear();
    EXPECT_FALSE(Sale().ShowPopupIfNeeded()) << "without all its texts";
    EXPECT_TRUE(Sale().SaleActive()) << "the sale itself still runs";
    sale->dialogHeaderTopLocKey = "GEM_SALE:HEADER_TOP";

    // The sale has to outlast the day that passes below. With the fixture's end, one day ahead,
    // the last call would be refused because the sale was over.
    sale->expirationTimeUTC = Now() + 7 * kDay;
    const int shownAt = int(TimeUtils::Now());
    ASSERT_TRUE(Sale().ShowPopupIfNeeded());
    driver.Advance(1);
    EXPECT_TRUE(Shown(kPopup));
    EXPECT_EQ(Sale().LastShownPopupTime(), shownAt);
    EXPECT_EQ(Preferences::GetInt(GemSaleManager::kLastShownPopupTimeKey), Sale().LastShownPopupTime())
        << "kept among the preferences, which outlive the run";
    // Takes off the time that the driver has already used, so the clock lands on shownAt + 86399.
    // That is one second short of a day and is refused; the next second makes it 86400 and is
    // allowed.
    PassSeconds(shownAt + int(kDay) - 1 - int(TimeUtils::Now()));
    EXPECT_FALSE(Sale().ShowPopupIfNeeded());
    PassSeconds(1);
    EXPECT_TRUE(Sale().ShowPopupIfNeeded());
}

TEST_F(GemSaleTest, ThePopupIsNotOfferedOnceTheDevicesClockHasPassedTheEndOfASaleThatTheServerStillRuns) {
    // Puts the server's time a day behind the device's. An end 60 seconds ago on the device is
    // then still 86340 seconds ahead for the server, so the sale is active while the popup has no
    // time left.
    TimeUtils::UpdateTimeSkew(TimeUtils::Now() - kDay, TimeUtils::Now(), Tracker::ApiTimeout);
    App::State()->lastKnownServerTime = int(Now());
    sale->expirationTimeUTC = TimeUtils::Now() - 60;
    ASSERT_TRUE(Sale().SaleActive());
    EXPECT_FALSE(Sale().ShowPopupIfNeeded()) << "it would close as it opened, in a flash";
    EXPECT_EQ(Sale().LastShownPopupTime(), 0) << "the day's showing is not spent on it";
}

TEST_F(GemSaleTest, ThePopupClosesUnseenWithoutTimeLeftAndItsBackKeyOpensTheShop) {
    // As when the sale ends while the popup waits behind another.
    sale->expirationTimeUTC = TimeUtils::Now();
    // Goes to the view directly, past the manager's own check of the time, so that the view itself
    // has to notice that nothing is left.
    GemSaleView::Present();
    // Steps frame by frame, because a popup that flashed up for a single frame would go unnoticed
    // in a longer advance.
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        if (const Ref<GameObject> popup = Driver::Find(kPopup)) {
            const Ref<CanvasGroup> group = popup->GetComponent<CanvasGroup>();
            ASSERT_TRUE(group);
            EXPECT_EQ(group->Alpha(), 0) << "frame " << frame;
        }
    }
    driver.Advance(2);
    EXPECT_FALSE(Shown(kPopup)) << "no time left on the device's clock";

    sale->expirationTimeUTC = Now() + kDay;
    // Still allowed, because presenting the view directly did not use up the day's showing.
    ASSERT_TRUE(Sale().ShowPopupIfNeeded());
    driver.WaitFor(kPopup);
    driver.Advance(1);
    driver.Back();
    driver.WaitFor("SmartCurrencyShopDialog");
    driver.Advance(1);
    EXPECT_FALSE(Shown(kPopup));
}

TEST_F(GemSaleTest, APlayerPassingTheHomesPopupsLetsOneWithoutTimeLeftGoByItself) {
    sale->expirationTimeUTC = TimeUtils::Now();
    GemSaleView::Present();
    // Waits for the object to exist and not for it to be seen, since it stays transparent until it
    // closes.
    driver.WaitUntil([] { return static_cast<bool>(Driver::Find(kPopup)); }, "the popup to come in");
    // It used to wait in vain for the close button of a popup already gone.
    PassHomePopups(driver);
    EXPECT_FALSE(Shown(kPopup));
}

TEST_F(GemSaleTest, TheHomeHangsTheSalesTimeLeftUnderTheGemsWhileItRuns) {
    driver.Advance(1);
    EXPECT_TRUE(Shown("Counters/Gems/SaleTimer"));
    // The sale ends while the home is open, so the timer has to go by an update and not merely be
    // left out when the home is built.
    sale->expirationTimeUTC = Now() - 1;
    driver.Advance(1);
    EXPECT_FALSE(Shown("Counters/Gems/SaleTimer")) << "gone with the sale";
}

} // namespace
} // namespace velmora::test
