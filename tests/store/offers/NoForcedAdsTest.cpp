/*
 * Follows the one-time offer that rids a player of interstitials, from the spacing of its popup
 * through the purchase to its place in the shop. The state sits in two places: the user's record
 * counts popups and interstitials for the spacing, and the set of non-consumable purchases tells
 * whether the offer is owned. An order is first credited, which records the ownership, and then
 * reported to HandlePurchase, which returns true once and brings up the thanks. Tests write to
 * either place directly when they need a player at a certain point.
 */
#include "store/offers/NoForcedAdsManager.h"

#include "app/state/SaveNow.h"
#include "config/game/AppConfig.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/app/ClientEvent.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/OfferMessages.h"
#include "messages/store/PurchaseMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "store/CurrencyShopViewController.h"
#include "store/LoggedInFixture.h"
#include "store/OrderCredits.h"
#include "store/SandboxSheet.h"
#include "store/StoreProduct.h"
#include "store/offers/NoForcedAdsPopupView.h"
#include "store/shop/SmartCurrencyShopView.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kProduct[] = "in.dovo.velmoraplus.noforcedads.5";
constexpr char kPopup[] = "NoForcedAdsDialog";
constexpr char kThanks[] = "NoForcedAdsPurchasedDialog";
constexpr int64_t kDay = 86400;

class NoForcedAdsTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        const auto offer = New<NoForcedAdsMessage>();
        offer->productId = kProduct;
        App::State()->userConfig->noForcedAds = offer;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // offer that cannot be bought.
        ASSERT_TRUE(Offer().CanPurchase());
    }

    static NoForcedAdsManager& Offer() { return NoForcedAdsManager::Instance(); }
    // The reference leads to the manager's own record, so counters written here are the ones that
    // the manager reads next.
    static UserNoForcedAdsMessage& Record() { return *Offer().UserMessage(); }
    static bool Shown(const std::string& name) {
        const Ref<GameObject> object = Driver::Find(name);
        return object && object->ActiveInHierarchy();
    }
    // The action is looked up under the key d3 of the event's data, and an event counts only when
    // its category matches as well.
    static int Count(const std::string& category, const std::string& action) {
        return int(std::ranges::count_if(App::State()->events, [&](const Ptr<ClientEvent>& event) {
            return event->category == category && event->data["d3"] == action;
        }));
    }
};

TEST_F(NoForcedAdsTest, ThePopupFollowsOnlyInterstitialsAndSpacesItselfOut) {
    struct Case {
        int popupsShown;
        int interstitials;
        int64_t sinceLast;
        bool shows;
    };
    // The rows stand on both sides of each limit. The first popup needs 2 interstitials and no
    // wait; with one or two shown it takes 10 interstitials and two days; with three shown, seven
    // days. So 9 interstitials are refused even after three days, and 10 are refused at 172799
    // seconds but pass at 172800.
    const Case cases[] = {
        {0, 1, 0, false},        {0, 2, 0, true},         {1, 9, 3 * kDay, false},  {1, 10, 2 * kDay - 1, false},
        {1, 10, 2 * kDay, true}, {2, 10, 2 * kDay, true}, {3, 10, 6 * kDay, false}, {3, 10, 7 * kDay, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Concat(c.popupsShown, " shown, ", c.interstitials, " interstitials, ", c.sinceLast, " s"));
        Record().popupsShown = c.popupsShown;
        Record().interstitialsSincePopup = c.interstitials;
        Record().lastPopupShownTime = TimeUtils::ServerTimeNow() - c.sinceLast;
        EXPECT_EQ(UserNoForcedAds::CanShowPopup(Record()), c.shows);
    }

    Record() = UserNoForcedAdsMessage();
    // Two interstitials satisfy the rule for a first popup, so the refusal that follows can only
    // come from the false argument.
    Offer().OnInterstitialShown();
    Offer().OnInterstitialShown();
    int completed = 0;
    // The callback carries the level end onward, so it has to run even when no popup opens;
    // otherwise the player would be stuck there.
    Offer().ShowPopupIfNeeded(false, [&completed] { ++completed; });
    EXPECT_EQ(completed, 1) << "a level end without an interstitial goes straight on";
    EXPECT_EQ(Record().popupsShown, 0);

    // With a popup the callback is held back: the count stays at 1 while the popup is open and
    // reaches 2 only after the back key closes it.
    Offer().ShowPopupIfNeeded(true, [&completed] { ++completed; });
    driver.WaitFor(kPopup);
    EXPECT_EQ(completed, 1) << "the level end waits for the popup";
    EXPECT_EQ(Record().popupsShown, 1);
    // The count starts again from zero, so the next popup needs its full number of interstitials.
    EXPECT_EQ(Record().interstitialsSincePopup, 0);
    EXPECT_EQ(Record().lastPopupShownTime, TimeUtils::ServerTimeNow());
    driver.Back();
    driver.Advance(1);
    EXPECT_EQ(completed, 2);
}

TEST_F(NoForcedAdsTest, TheOfferIsBoughtOnceThankedForOnceAndSwitchesInterstitialsOff) {
    NoForcedAdsPopupView::Present("BundleViewExpandedInfoButton", nullptr, nullptr);
    driver.WaitFor(kPopup);
    driver.Advance(1);
    driver.Tap(Concat(kPopup, "/Panel/Buy"));
    PressBuyUntilTheStoreTakesTheMoney(driver);
    driver.WaitFor(kThanks);
    EXPECT_TRUE(Offer().IsPurchased());
    EXPECT_FALSE(App::Config().IsInterstitialEnabled());
    EXPECT_FALSE(Offer().CanPurchase());
    // The purchase has to stand in the running state and in the saved user alike, since only the
    // saved one is there for the next launch.
    EXPECT_EQ(App::State()->nonConsumablePurchases.count(kProduct), 1u);
    // Stops here if there is no entry, because the next line reads through the pointer.
    ASSERT_TRUE(Saved().nonConsumables[kProduct]);
    EXPECT_TRUE(Saved().nonConsumables[kProduct]->active);
    EXPECT_EQ(Count("no_forced_ads", "purchase_success"), 1);

    EXPECT_FALSE(Offer().HandlePurchase(kProduct, "interstitial", nullptr)) << "a second report of the same order";
    driver.Tap(Concat(kThanks, "/Panel/Positive"));
    // Leaves time for a second thanks to come up, had the repeated report queued one.
    driver.Advance(2);
    EXPECT_FALSE(Shown(kThanks));
    EXPECT_EQ(Count("no_forced_ads", "purchase_success"), 1);

    int errors = 0;
    // Trying to buy what is already owned ends in a message and one error event, and the earlier
    // success event stays the only one.
    Offer().Purchase("FavorViewExpanded", nullptr, [&errors] { ++errors; }, nullptr, nullptr);
    driver.WaitFor("MessageDialog");
    EXPECT_EQ(Count("no_forced_ads", "purchase_error"), 1) << "already bought";
}

TEST_F(NoForcedAdsTest, ABuyerIsKnownByTheCompiledCatalogueBeforeTheStoreLoadsAnything) {
    EXPECT_TRUE(NoForcedAdsManager::IsNoForcedAds(kProduct));
    // The web store's id for the same offer counts too.
    EXPECT_TRUE(NoForcedAdsManager::IsNoForcedAds("in.dovo.velmoraplus.noforcedads.5_web"));
    EXPECT_FALSE(NoForcedAdsManager::IsNoForcedAds("in.dovo.velmoraplus.favor.5"));
    // The beginning of the id is not enough: 99 has the right form but is not in the catalogue.
    EXPECT_FALSE(NoForcedAdsManager::IsNoForcedAds("in.dovo.velmoraplus.noforcedads.99"));

    App::State()->nonConsumablePurchases.insert(kProduct);
    // The launch below reads the saved state, so the purchase has to be written out first.
    SaveNow();
    LaunchOptions offline = Options();
    offline.backend = "off";
    Launch(offline);
    EXPECT_TRUE(Offer().IsPurchased()) << "before any product is loaded";
    EXPECT_FALSE(App::Config().IsInterstitialEnabled());
}

TEST_F(NoForcedAdsTest, AnOrderCreditedByTheStoreIsRecordedBeforeItIsConsumedAndThankedForLater) {
    const Ptr<StoreProduct> product = App::Store().GetProduct(kProduct);
    ASSERT_NE(product, nullptr);
    // The order id makes a credit count once: the first call with this id returns true, and the
    // same id further down returns false.
    ASSERT_TRUE(OrderCredits::Credit({.product = *product, .orderId = "GPA.no-forced-ads-1"}));
    EXPECT_TRUE(Offer().IsPurchased()) << "recorded by the credit, before anything else hears of it";
    EXPECT_FALSE(OrderCredits::Credit({.product = *product, .orderId = "GPA.no-forced-ads-1"}));
    // Returns true although the offer is already owned, so HandlePurchase must go by whether the
    // thanks have been given and not by ownership.
    EXPECT_TRUE(Offer().HandlePurchase(kProduct, "checkPendingPurchases", nullptr)) << "thanked once";
    driver.WaitFor(kThanks);
    EXPECT_FALSE(Offer().HandlePurchase(kProduct, "checkPendingPurchases", nullptr));
}

TEST_F(NoForcedAdsTest, TheLongerShopListsTheOfferAmongTheGemsUntilItIsBoughtAndThenSaysItIsOn) {
    // This player has interstitials off with nothing bought, so the shop has to go by the purchase
    // itself and not by that setting.
    ASSERT_FALSE(App::Config().IsInterstitialEnabled()) << "the new economy's player sees no interstitials";
    EXPECT_FALSE(Offer().ShouldShowWithBundles());
    ASSERT_TRUE(Offer().ShouldShowWithFavors());
    // Reads the cells afresh at each call, because ShowMore changes the list while the dialog
    // stays open. The dialog has to be open already.
    const auto cellNames = [] {
        std::vector<std::string> names;
        const Ref<GameObject> dialog = Driver::Find("SmartCurrencyShopDialog");
        for (const Ref<GameObject>& cell : dialog->GetComponent<SmartCurrencyShopView>()->Cells()) {
            names.push_back(cell->Name());
        }
        return names;
    };
    const auto shop = New<CurrencyShopViewController>();
    shop->Present();
    driver.WaitFor("SmartCurrencyShopDialog");
    driver.Advance(1);
    EXPECT_EQ(std::ranges::count(cellNames(), "SmartCurrencyNoForcedAdsViewSmall(Clone)"), 0)
        << "not in the short list";
    Driver::Find("SmartCurrencyShopDialog")->GetComponent<SmartCurrencyShopView>()->ShowMore();
    driver.Advance(1);
    const std::vector<std::string> expanded = cellNames();
    ASSERT_EQ(std::ranges::count(expanded, "SmartCurrencyNoForcedAdsViewSmall(Clone)"), 1) << Join(expanded, ", ");
    EXPECT_EQ(Count("no_forced_ads", "store"), 1);

    // The purchase is entered behind the open shop's back, and the second ShowMore makes it build
    // its list again from the new state.
    App::State()->nonConsumablePurchases.insert(kProduct);
    Driver::Find("SmartCurrencyShopDialog")->GetComponent<SmartCurrencyShopView>()->ShowMore();
    driver.Advance(1);
    const std::vector<std::string> bought = cellNames();
    EXPECT_EQ(std::ranges::count(bought, "SmartCurrencyNoForcedAdsViewSmall(Clone)"), 0);
    EXPECT_EQ(std::ranges::count(bought, "SmartCurrencyNoForcedAdsViewActivated(Clone)"), 1) << "in the offer's place";
}

} // namespace
} // namespace velmora::test
