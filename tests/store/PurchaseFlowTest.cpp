/*
 * Drives purchases in the platform's sandbox store from the buy call to the credited wallet, and
 * checks what the player holds, what the callbacks heard and what the store still owns. Many of
 * the tests go through BuyGems, which answers the sandbox sheet and gathers the callbacks in the
 * shared outcome; others call the StoreManager directly or raise billing events by hand. An order
 * is credited first and consumed after, so kills and injected faults between those steps show
 * whether it is found again and credited just once.
 */
#include "app/control/AppController.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerWallet.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "messages/app/ClientEvent.h"
#include "messages/store/BundlePackMessages.h"
#include "messages/user/UserStateMessage.h"
#include "piggybank/PiggyBankProducts.h"
#include "platform/PlatformFaults.h"
#include "seasonpass/SeasonPassProducts.h"
#include "services/billing/GoogleIAB.h"
#include "store/BundleContent.h"
#include "store/BundlePackStoreProduct.h"
#include "store/FavorPackage.h"
#include "store/SandboxSheet.h"
#include "store/StoreManager.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

// Worth 550 gems in the default economy and 5500 in the new one; the expected wallets below rest
// on these figures.
constexpr char kGems[] = "in.dovo.velmoraplus.favor.5";
constexpr char kBundle[] = "in.dovo.velmoraplus.smartshoppack.7";
constexpr char kBuy[] = "SandboxPurchaseSheet/Buy";
constexpr char kClose[] = "SandboxPurchaseSheet/Cancel";

/// What a purchase's callbacks were told.
struct Outcome {
    // BuyGems records the text of the gems given, such as "550"; tests that call the StoreManager
    // themselves choose what goes in here, a product id or a message.
    std::vector<std::string> successes;
    std::vector<std::string> errors;
    // Counted only by BuyGems: the StoreManager's own callback has just a success flag, so a
    // cancel told through it lands in the errors.
    int cancels = 0;
};

class PurchaseFlowTest : public GameFixture {
protected:
    // The product is null until the store has answered, and Gems() wraps whatever it finds, so no
    // test may start before it is there.
    void SetUp() override {
        GameFixture::SetUp();
        driver.WaitUntil([] { return StoreManager::Instance().GetProduct(kGems) != nullptr; }, "the products");
    }

    Ptr<FavorPackage> Gems() { return New<FavorPackage>(StoreManager::Instance().GetProduct(kGems), nullptr); }

    /// Buys the gem package, answering the sheet with the button; an empty button leaves it open.
    void BuyGems(std::string_view button) {
        // The outcome is not cleared between calls, so a test that buys twice reads both results
        // from the same lists.
        Gems()->Purchase(
            false, [this](std::string text) { outcome.successes.push_back(text); },
            [this](std::string message) { outcome.errors.push_back(message); }, [this] { ++outcome.cancels; });
        // With an empty button no frame is run either; the caller steps the game itself when it
        // expects an answer.
        if (!button.empty()) {
            driver.Tap(button);
            driver.Step(3);
        }
    }

    // Starts at -1, so that a query which is never answered fails a comparison with 0 instead of
    // passing for an empty store.
    int SandboxOwned() {
        int owned = -1;
        GoogleIAB::Events().QueryInventorySucceededEvent +=
            [&owned](const GoogleIAB::Purchases& purchases, const auto&) { owned = int(purchases.size()); };
        // The id asked for does not narrow the count: the piggy bank's test expects its own
        // unconsumed order to be counted here.
        GoogleIAB::QueryInventory({kGems});
        driver.Step(2);
        return owned;
    }

    Outcome outcome;
};

TEST_F(PurchaseFlowTest, ABoughtGemPackageIsCreditedOnceAndConsumed) {
    const int gems = UserWallet().Gems();
    BuyGems(kBuy);
    EXPECT_EQ(outcome.successes, std::vector<std::string>{"550"});
    EXPECT_EQ(UserWallet().Gems(), gems + 550);
    EXPECT_EQ(UserPurchases().PurchaseCount(), 1);
    EXPECT_EQ(UserPurchases().ProductIdPurchasedCount(kGems), 1);
    EXPECT_TRUE(UserPurchases().IsPayer());
    EXPECT_FALSE(App::Store().PendingPurchasesCount());
    EXPECT_EQ(SandboxOwned(), 0);
    // Asserted rather than expected, since the next line reads the first element.
    ASSERT_EQ(Saved().creditedOrderIds.size(), 1u);
    const std::string orderId = Saved().creditedOrderIds[0];
    EXPECT_THAT(orderId, testing::StartsWith("SANDBOX-"));

    std::vector<std::string> funnel;
    // The funnel is read from the events kept in the state; the first entry ends in a blank
    // because no order id exists yet when the purchase begins.
    for (const Ptr<ClientEvent>& event : App::State()->events) {
        if (event->category == "iapFunnel") {
            EXPECT_EQ(event->data["d1"], kGems);
            EXPECT_EQ(event->data["d6"], "True");
            funnel.push_back(Concat(event->data["d2"], " ", event->data["d7"]));
        }
    }
    EXPECT_THAT(funnel,
                testing::ElementsAre("purchase ", "purchaseSucceeded " + orderId, "consumeSucceeded " + orderId));
}

TEST_F(PurchaseFlowTest, AKillRightAfterThePurchaseIsConsumedStillLeavesItsConsumptionToReport) {
    // Looks up the state anew on each call, so the same count serves before the kill and after the
    // relaunch.
    const auto consumptions = [] {
        return std::ranges::count_if(App::State()->events, [](const Ptr<ClientEvent>& event) {
            return event->category == "iapFunnel" && event->data["d2"] == "consumeSucceeded";
        });
    };
    BuyGems(kBuy);
    driver.WaitUntil([&] { return consumptions() == 1; }, "the consumption");
    Kill();
    Launch();
    // Still one: the event came back with the save, neither lost with the process nor reported a
    // second time.
    EXPECT_EQ(consumptions(), 1);
}

TEST_F(PurchaseFlowTest, ABoughtBundleGrantsItsContents) {
    const Ptr<BundlePackMessage> pack = App::Config().GetBundlePack(kBundle);
    ASSERT_TRUE(pack);
    // Searches by each line's item id; the iterator leads to a pointer, hence the double
    // dereference where the quantity is read.
    const auto gemLine = std::ranges::find(pack->content, AppConfig::GemItemId, &BundlePackContentMessage::itemId);
    ASSERT_NE(gemLine, pack->content.end());
    const int gems = UserWallet().Gems();
    const auto product = New<BundlePackStoreProduct>(StoreManager::Instance().GetProduct(kBundle), nullptr);
    // Left unset until the callback runs, so comparing it with false also proves that the callback
    // was called.
    std::optional<bool> boughtOnWeb;
    product->Purchase(false, [&](bool web) { boughtOnWeb = web; }, nullptr, nullptr);
    driver.Tap(kBuy);
    driver.Step(3);
    EXPECT_EQ(boughtOnWeb, false);
    EXPECT_EQ(UserWallet().Gems(), gems + Quantity(**gemLine));
    EXPECT_FALSE(App::Store().HasPendingBundlePurchase());
}

TEST_F(PurchaseFlowTest, ACancelOrAStoreFailureBuysNothingAndSaysWhich) {
    const int gems = UserWallet().Gems();
    BuyGems(kClose);
    EXPECT_EQ(outcome.cancels, 1);
    PlatformFaults::Set(PlatformFault::BillingPurchase);
    // The store fails by itself under the fault, so there is no button to press and the frames are
    // stepped by hand.
    BuyGems("");
    driver.Step(3);
    PlatformFaults::Set(PlatformFault::BillingPurchase, false);
    // Exactly one error: the cancel before it was told through its own callback and added none
    // here.
    EXPECT_THAT(outcome.errors, testing::ElementsAre("Invalid Transaction: The sandbox store is unavailable (2)"));
    EXPECT_TRUE(outcome.successes.empty());
    EXPECT_EQ(UserWallet().Gems(), gems);
    EXPECT_EQ(UserPurchases().PurchaseCount(), 0);
}

TEST_F(PurchaseFlowTest, ASecondPurchaseWhileOneIsOpenIsRefusedAndLeavesTheFirstAlone) {
    BuyGems("");
    BuyGems("");
    // Checked before any frame has run, so the refusal is told within the second call itself.
    EXPECT_THAT(outcome.errors, testing::ElementsAre("We're processing another transaction. Please try again later."));
    driver.Tap(kBuy);
    driver.Step(3);
    EXPECT_EQ(outcome.successes.size(), 1u);
}

TEST_F(PurchaseFlowTest, APurchaseTheStoreHoldsAsPendingCountsAsACancelAndWaits) {
    StoreManager::Instance().Purchase(kGems, [this](bool success, std::string, std::string message) {
        (success ? outcome.successes : outcome.errors).push_back(message);
    });
    const auto held = New<GoogleIABPurchase>(GoogleIABPurchase{.OrderId = "GPA.1", .ProductId = kGems});
    held->OriginalPurchaseState = 4;
    // Raised by hand while the sheet is still open, so the manager hears of a held order although
    // the sandbox has sold nothing; the sheet is closed at the end for the same reason.
    GoogleIAB::Events().PurchaseSucceededEvent.Invoke({held});
    EXPECT_THAT(outcome.errors, testing::ElementsAre("processing"));
    EXPECT_EQ(App::Store().PendingPurchasesCount(), 0);
    driver.Tap(kClose);
    driver.Step(3);
}

TEST_F(PurchaseFlowTest, APurchaseLeftWhenTheGameIsKilledIsCreditedOnceOnTheNextStart) {
    const int gems = UserWallet().Gems();
    BuyGems("");
    // The store takes the purchase, and the game is gone before it hears of it.
    PressBuyUntilTheStoreTakesTheMoney(driver);
    EXPECT_EQ(UserWallet().Gems(), gems);
    Kill();
    Launch();
    // Finding the order does not credit it: the wallet stays as it was until the pending purchases
    // are checked.
    driver.WaitUntil([] { return App::Store().PendingPurchasesCount() == 1; }, "the purchase to be found");
    EXPECT_EQ(UserWallet().Gems(), gems);
    EXPECT_TRUE(App::Store().HasPendingGemPurchase());

    AppController::CheckPendingPurchases();
    ASSERT_TRUE(driver.WaitFor("GemsPurchasedDialog"));
    EXPECT_EQ(UserWallet().Gems(), gems + 550);
    driver.Tap("GemsPurchasedDialog/Positive");
    driver.Step(5);
    EXPECT_EQ(App::Store().PendingPurchasesCount(), 0);
    EXPECT_EQ(SandboxOwned(), 0);
}

TEST_F(PurchaseFlowTest, AnOrderThatComesBackAfterAFailedConsumeIsNotCreditedAgain) {
    const int gems = UserWallet().Gems();
    // Set before buying, so the credit goes through and only the consumption fails; it is lifted
    // before the relaunch so that the second attempt can consume.
    PlatformFaults::Set(PlatformFault::BillingConsume);
    BuyGems(kBuy);
    PlatformFaults::Set(PlatformFault::BillingConsume, false);
    EXPECT_EQ(UserWallet().Gems(), gems + 550);
    EXPECT_EQ(SandboxOwned(), 1);

    Launch();
    driver.WaitUntil([] { return App::Store().PendingPurchasesCount() == 1; }, "the unconsumed purchase");
    std::vector<std::string> answers;
    // A success would be recorded as an empty string, so the expected text also shows that the
    // order was answered as a failure.
    App::Store().ProcessOnePendingPurchase(
        [&](bool success, std::string, std::string message) { answers.push_back(success ? "" : message); });
    driver.Step(3);
    EXPECT_EQ(answers, std::vector<std::string>{"already credited"});
    EXPECT_EQ(UserWallet().Gems(), gems + 550);
    EXPECT_EQ(UserPurchases().PurchaseCount(), 1);
    // The order is refused a second credit but consumed all the same; otherwise it would come back
    // on every start.
    EXPECT_EQ(SandboxOwned(), 0);
}

TEST_F(PurchaseFlowTest, AnUnreadableReportWaitsAMomentForALateSuccessBeforeItFails) {
    const auto record = [this](bool success, std::string productId, std::string message) {
        (success ? outcome.successes : outcome.errors).push_back(success ? productId : message);
    };
    const auto late = New<GoogleIABPurchase>(GoogleIABPurchase{.OrderId = "GPA.late", .ProductId = kGems});
    StoreManager::Instance().Purchase(kGems, record);
    GoogleIAB::Events().PurchaseFailedEvent.Invoke("unreadable", GoogleIAB::ResponseCode::BadResponse);
    driver.Step();
    // Comes one frame after the failure, which must not have been told yet: the purchase ends as a
    // success with no error.
    GoogleIAB::Events().PurchaseSucceededEvent.Invoke({late});
    driver.Advance(0.5);
    EXPECT_EQ(outcome.successes, std::vector<std::string>{kGems});
    EXPECT_TRUE(outcome.errors.empty());
    driver.Tap(kClose);

    StoreManager::Instance().Purchase(kGems, record);
    GoogleIAB::Events().PurchaseFailedEvent.Invoke("unreadable", GoogleIAB::ResponseCode::BadResponse);
    // The same half second with no late success is long enough for the failure to be told.
    driver.Advance(0.5);
    EXPECT_THAT(outcome.errors, testing::ElementsAre("Invalid Transaction: unreadable (-1002)"));
    driver.Tap(kClose);
}

TEST_F(PurchaseFlowTest, APurchaseThatGrantsNothingStaysPendingAndUnconsumed) {
    // No piggy bank is running, so there are no savings to break open.
    constexpr char kPiggyBank[] = "in.dovo.velmoraplus.piggybank.3";
    StoreManager::Instance().Purchase(kPiggyBank, [this](bool success, std::string, std::string message) {
        (success ? outcome.successes : outcome.errors).push_back(message);
    });
    driver.Tap(kBuy);
    driver.Step(3);
    EXPECT_THAT(outcome.errors, testing::ElementsAre("credit failed"));
    EXPECT_EQ(UserPurchases().PurchaseCount(), 0);
    EXPECT_TRUE(App::Store().HasPendingPiggyPurchase());
    EXPECT_FALSE(App::Store().HasPendingGemPurchase());
    EXPECT_EQ(SandboxOwned(), 1);
    // Were the id recorded here, a later attempt would be answered as already credited and the
    // player would get nothing for the money.
    EXPECT_TRUE(Saved().creditedOrderIds.empty());
}

TEST_F(PurchaseFlowTest, TheNewGemEconomyGivesTenTimesTheGems) {
    LaunchOptions options = DefaultOptions();
    options.settings = {{"EXPERIMENT_809", "2"}};
    // A folder of its own, so that this launch does not load the save that SetUp's launch made.
    options.dataFolder /= "economy";
    Launch(options);
    Experiment809_NewGemEconomy::Instance().Enroll();
    driver.WaitUntil([] { return StoreManager::Instance().GetProduct(kGems) != nullptr; }, "the products");
    EXPECT_EQ(Gems()->RewardAmount(), 5500);
    const int gems = UserWallet().Gems();
    BuyGems(kBuy);
    // The callback's text groups the thousands, unlike the plain number added to the wallet.
    EXPECT_EQ(outcome.successes, std::vector<std::string>{"5,500"});
    EXPECT_EQ(UserWallet().Gems(), gems + 5500);
}

TEST_F(PurchaseFlowTest, AFinishedPurchaseIsThankedAsItsKindIsAndNeverWithADialogOfNoGems) {
    struct Case {
        std::string productId;
        StoreProductType kind;
        bool gemsDialog;
    };
    const std::vector<Case> cases{
        // None: a package of gems, whatever its own kind.
        {kGems, StoreProductType::None, true},
        {PiggyBankProducts::PersistentProductId(), StoreProductType::PiggyBank, false},
        {SeasonPassProducts::SeasonPassEventPremiumProductId(), StoreProductType::SeasonPass, false},
    };
    for (const Case& c : cases) {
        const Ptr<StoreProduct> product = App::Store().GetProduct(c.productId);
        ASSERT_TRUE(product) << c.productId;
        if (c.kind != StoreProductType::None) {
            ASSERT_EQ(product->ProductType(), c.kind) << c.productId;
        }
        // Reports a finished purchase without making one, so only the thanks are tested and no
        // wallet changes are looked at.
        AppController::HandlePurchase(true, c.productId, "", "test");
        if (c.gemsDialog) {
            ASSERT_TRUE(driver.WaitFor("GemsPurchasedDialog")) << c.productId;
            driver.Tap("GemsPurchasedDialog/Positive");
            driver.WaitGone("GemsPurchasedDialog");
        } else {
            // An absence cannot be waited for, so two seconds are given in which a wrong dialog
            // would have shown.
            driver.Advance(2);
            EXPECT_FALSE(Driver::Find("GemsPurchasedDialog")) << c.productId;
        }
    }
}

TEST_F(PurchaseFlowTest, NothingPendingCallsNobodyBack) {
    bool called = false;
    // Both calls share one flag, so a callback from either fails the test.
    App::Store().ProcessOnePendingPurchase([&](bool, std::string, std::string) { called = true; });
    AppController::CheckPendingPurchases([&] { called = true; });
    driver.Step(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog"));
}

} // namespace
} // namespace velmora::test
