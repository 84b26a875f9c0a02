/*
 * Drives the dialog in which a player chooses between paying on the platform and on the web store.
 * The tests adjust the fixture's two scripted products, present the dialog, then read texts and
 * colours from the live scene or tap a button. The callbacks write into one string and the funnel
 * events gather in the app state, so a test sees both which action ran and what was reported. Two
 * further tests do without the dialog: one counts the gems of a product, the other follows the
 * countdown of the free gift row.
 */
#include "store/views/WebStorePurchaseDialogView.h"

#include "config/game/AppConfig.h"
#include "config/player/PlayerWallet.h"
#include "engine/canvas/Graphic.h"
#include "messages/app/ClientEvent.h"
#include "store/ScriptedProducts.h"
#include "store/views/WebstoreFreeGiftRowButton.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kDialog[] = "SmartCurrencyPurchaseMethodDialog";

class WebStorePurchaseDialogViewTest : public GameFixture {
protected:
    void Present() {
        // Each word ends in a space, so an action that ran twice would read "web web " and fail
        // the comparison. The callbacks hold `this`, so the dialog must not call them after the
        // fixture is gone.
        WebStorePurchaseDialogView::Present(
            platform, web, [this] { heard += "platform "; }, [this] { heard += "web "; },
            [this] { heard += "cancel "; });
        driver.WaitFor(kDialog);
        // Lets a second pass after the dialog is found, so that it is read and tapped once it has
        // settled.
        driver.Advance(1);
    }

    /// A part's text; "-" when it is hidden.
    static std::string Shown(std::string_view path) {
        const Ref<GameObject> part = Driver::Find(Concat(kDialog, "/", path));
        // Searches the children too, as a part such as a button may carry its text on a label
        // below it.
        return part ? part->GetComponentInChildren<FontController>()->GetText() : "-";
    }

    /// The actions of the funnel's events, in order.
    static std::vector<std::string> Funnel() {
        std::vector<std::string> actions;
        for (const Ptr<ClientEvent>& event : App::State()->events) {
            // Events of the funnel without a "d2" are passed over, because `at` would throw on
            // them.
            if (event->category == "iapFunnel" && event->data.contains("d2")) {
                actions.push_back(event->data.at("d2"));
            }
        }
        return actions;
    }

    // The platform sells 1200 gems and the web store 1200 + 120 = 1320. The test framework builds
    // a new fixture for each test, so changes to these products do not carry over.
    Ptr<ScriptedProduct> platform = New<ScriptedProduct>("gems.d30", "$9.99", 1200, StoreProductType::FavorPackage, 30);
    Ptr<ScriptedWebProduct> web = New<ScriptedWebProduct>("gems.d30_web", "$8.99", 1200, 120);
    std::string heard;
};

TEST_F(WebStorePurchaseDialogViewTest, ItSetsTheTwoOffersSideBySide) {
    // The price that is struck through comes from this base product.
    platform->base = New<ScriptedProduct>("gems", "$14.99", 1200);
    Present();
    EXPECT_EQ(Shown("Methods/Platform/Gems/Amount"), "1,200");
    EXPECT_EQ(Shown("Methods/Platform/Buy"), "$9.99");
    EXPECT_EQ(Shown("Methods/Platform/Price/Sale"), "$14.99");
    EXPECT_EQ(Shown("Methods/Platform/Price/NoSale"), "-");
    EXPECT_EQ(Shown("Methods/Webstore/Gems/Amount"), "1,320");
    EXPECT_EQ(Shown("Methods/Webstore/Buy"), "$8.99");
    // 120 extra on 1200 gems is 10 percent.
    EXPECT_EQ(Shown("Methods/Webstore/Promise/Bonus"), "10% more gems");
    EXPECT_EQ(Shown("Methods/Webstore/Was/Was"), "-") << "an undiscounted web product strikes no price through";
    EXPECT_EQ(Shown("Balance/Gems/Amount"), Concat(UserWallet().Gems()));
    // On the desktop the platform's store is the sandbox, and the choice names it, not a phone's store.
    EXPECT_EQ(Shown("Methods/Platform/Sandbox"), "Sandbox Store");
    EXPECT_EQ(Shown("Google"), "-");
    EXPECT_EQ(Shown("Apple"), "-");
    // Opening the dialog reports one event by itself, before a choice is made.
    EXPECT_EQ(Funnel(), std::vector<std::string>{"intercept_show"});
}

TEST_F(WebStorePurchaseDialogViewTest, TheThemeStressesTheWebStoresBonusOrItsPrice) {
    // With a bonus of 120 the gems are stressed, and with 0 the price is.
    for (const auto [bonus, stressed, faded] :
         {std::tuple{120, "Bonus", "Discount"}, std::tuple{0, "Discount", "Bonus"}}) {
        web = New<ScriptedWebProduct>("gems.d30_web", "$8.99", 1200, bonus);
        Present();
        // Both labels stay in the scene and differ only in their alpha, so finding them would
        // prove nothing.
        EXPECT_EQ(Driver::Find(Concat("Promise/", stressed))->GetComponent<Graphic>()->GetColor().a, 1) << stressed;
        EXPECT_EQ(Driver::Find(Concat("Promise/", faded))->GetComponent<Graphic>()->GetColor().a, 0) << faded;
        driver.Back();
        // The old dialog has to be gone before the next round, or the search could find its labels
        // instead of the new ones.
        driver.WaitGone(kDialog);
    }
}

TEST_F(WebStorePurchaseDialogViewTest, AnUndiscountedProductShowsItsOwnPriceAsTheStandardOne) {
    // A dearer base is still set below, so this shows that the discount decides which price
    // appears, not the presence of a base.
    platform->Discount = 0;
    platform->base = New<ScriptedProduct>("gems", "$14.99", 1200);
    Present();
    EXPECT_EQ(Shown("Methods/Platform/Price/NoSale"), "Standard price");
    EXPECT_EQ(Shown("Methods/Platform/Price/Sale"), "-");
}

TEST_F(WebStorePurchaseDialogViewTest, EachChoiceRunsItsOwnActionOnce) {
    for (const auto [button, action, expected] : {std::tuple{"Methods/Platform/Buy", "intercept_platform", "platform "},
                                                  {"Methods/Webstore/Buy", "intercept_webstore", "web "},
                                                  {"Close", "intercept_close", "cancel "}}) {
        heard.clear();
        // The events pile up in the app state, so they are emptied with the heard words before
        // each choice.
        App::State()->events.clear();
        Present();
        driver.Tap(Concat(kDialog, "/", button));
        driver.WaitGone(kDialog);
        EXPECT_EQ(heard, expected) << button;
        EXPECT_EQ(Funnel(), (std::vector<std::string>{"intercept_show", action})) << button;
    }
}

TEST_F(WebStorePurchaseDialogViewTest, ABundleOffersTheGemsOfItsPack) {
    // The product's own amount is 0, so a number of gems can only come from the pack found by its
    // id or its base's id.
    const auto bundle = [](std::string id, std::string base = "") {
        const auto product = New<ScriptedProduct>(std::move(id), "$1.99", 0, StoreProductType::Bundle);
        product->BaseProductId = std::move(base);
        return product;
    };
    // A plain gem package answers with its own amount.
    EXPECT_EQ(WebStorePurchaseDialogView::GetGemsForProduct(*platform), 1200);
    EXPECT_EQ(WebStorePurchaseDialogView::GetGemsForProduct(*bundle("in.dovo.velmoraplus.bundlepack.10.d90")), 200);
    EXPECT_EQ(WebStorePurchaseDialogView::GetGemsForProduct(
                  *bundle("in.dovo.velmoraplus.other", "in.dovo.velmoraplus.bundlepack.10.d90")),
              200)
        << "through its base product";
    EXPECT_EQ(WebStorePurchaseDialogView::GetGemsForProduct(*bundle("in.dovo.velmoraplus.bundlepack.wsonly.0_web")), 0)
        << "coins and a boost, and no gems";
    // An id that leads to no pack gives 0 and a line in the log instead of a failure.
    EXPECT_EQ(WebStorePurchaseDialogView::GetGemsForProduct(*bundle("in.dovo.velmoraplus.nothing")), 0);
    EXPECT_TRUE(Logged("Could not find BundlePackMessage for productId in.dovo.velmoraplus.nothing or baseProductId"));
}

TEST_F(WebStorePurchaseDialogViewTest, TheGiftRowCountsDownToTheNextGiftAndThenShowsItReady) {
    AppConfig::DEBUG_WEBSTORE_FREE_GIFT.Set(true);
    constexpr int64_t kDay = 86400;
    // The division drops the time of day, so this is the next UTC midnight. At second 100000 it
    // gives (1 + 1) * 86400 = 172800.
    const int64_t midnight = (Clock::UnixSeconds() / kDay + 1) * kDay;
    Clock::Simulate(midnight - 3);
    // Comes before the claim time is set, as it puts a new message in the app state.
    OpenWebstore(WebstoreClient::StorePurchaseFlow::TwoButtons);
    // The claim lies an hour before midnight, on the same UTC day as the simulated clock, so the
    // gift is still cooling down. The field counts milliseconds.
    App::State()->webstore->freeGiftLastClaimedMs = (midnight - 3600) * 1000;
    driver.Show("features/SmartShop/WebstoreFreeGiftRow");
    driver.Step();
    EXPECT_EQ(Driver::Texts("WebstoreFreeGiftRow"), "Free Gift | Next gift in | 3s");
    // Four seconds take the clock past the three that were left.
    driver.Advance(4);
    EXPECT_EQ(Driver::Texts("WebstoreFreeGiftRow"), "Free Gift | Ready on the web store! | Claim")
        << "by itself, when the countdown ends";

    AppConfig::DEBUG_WEBSTORE_FREE_GIFT.Set(false);
    // Rows already on screen take up the changed setting through this call.
    WebstoreFreeGiftRowButton::ReconfigureAll();
    EXPECT_FALSE(Driver::Find("WebstoreFreeGiftRow")) << "no gift on the community page";
}

} // namespace
} // namespace velmora::test
