/*
 * Plays the web store through against a local backend, from the catalogue to the credited order
 * and the daily gift. Paying and claiming happen in a browser, so the tests post the forms to the
 * backend themselves and then report a loss and return of focus, on which the client fetches what
 * was paid or claimed. Fetched orders and gifts wait in two separate lists of the web store
 * manager until one is processed, credited and consumed at the backend. Many tests compare the
 * wallet before and after to show that a credit comes once, also after a stale copy, a second
 * return, a kill or a restart.
 */
#include "app/backend/BackendAddress.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "backend/store/Database.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/events/LifecycleHelper.h"
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "events/chainrewards/ChainRewardsTrack.h"
#include "messages/app/AppStateMessage.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/user/UserStateMessage.h"
#include "platform/PlatformFaults.h"
#include "services/time/TimeUtils.h"
#include "store/FavorPackage.h"
#include "store/StoreManager.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/shop/SmartCurrencyWebFreeGiftDialog.h"
#include "support/GameFixture.h"
#include "support/ServiceFixture.h"
#include "tools/debug/DebugLevels.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora::test {
namespace {

constexpr char kGems[] = "in.dovo.velmoraplus.favor.5";
// The platform id with the ending `_web`, under which the web product is listed.
constexpr char kWebGems[] = "in.dovo.velmoraplus.favor.5_web";

class WebstoreTest : public GameFixture {
protected:
    void SetUp() override {
        Launch(WithTheLocalBackend());
        // Both catalogues arrive some time after the launch. The tests use these products without
        // a null check, so the setup holds until each list has them.
        driver.WaitUntil([] { return StoreManagerWeb::Instance().GetProduct(kGems) != nullptr; }, "the catalogue");
        driver.WaitUntil([] { return StoreManager::Instance().GetProduct(kGems) != nullptr; }, "the products");
    }

    static StoreManagerWeb& Web() { return StoreManagerWeb::Instance(); }

    /// Starts a checkout; the page is then open in the browser.
    void StartCheckout() {
        Web().Purchase(kWebGems, [this](bool success, std::string productId, std::string message) {
            // One list keeps both kinds of answer: the product id on success and the message on
            // failure.
            answers.push_back(success ? productId : message);
        });
        // The test sees the page open by the address in the platform's log. Until then the order
        // may not exist at the backend.
        driver.WaitUntil([] { return test::PlatformLogText().find("/webshop/checkout") != std::string::npos; },
                         "the checkout page to open");
    }

    /// What the player does on the checkout page.
    static void PayInTheBrowser() {
        WebForm form;
        // Pays the newest order, so a checkout must have been started first.
        form.AddField("basket", LatestBasket());
        const Ptr<WebRequest> request = WebRequest::Post(BackendAddress::Api("/webshop/pay"), form);
        request->Send();
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
        EXPECT_THAT(request->Text(), testing::HasSubstr("Paid."));
    }

    static std::string LatestBasket() {
        // Reads the backend's own database file in the data folder, the one place where the test
        // can learn the basket that the page would carry.
        backend::Database database(Application::DataPath() / "backend.sqlite");
        // The highest id is the latest order. With no order at all the basket comes back empty.
        backend::Rows rows = database.Query("SELECT basket FROM webstore_orders ORDER BY id DESC LIMIT 1");
        return rows.Next() ? rows.Text(0) : "";
    }

    /// Takes the day's gift as a player does: the popup's Claim opens its page, where it is claimed.
    void ClaimFromThePopup() {
        constexpr const char* kPopup = "SmartCurrencyWebFreeGiftROWPopup";
        // The popup may be open already, as the game can show it by itself; it is presented only
        // if it is not.
        if (!Driver::Find(kPopup)) {
            SmartCurrencyWebFreeGiftDialog::Present();
        }
        driver.Tap(Concat(kPopup, "/Claim"));
        driver.WaitUntil([] { return test::PlatformLogText().find("/webshop/community") != std::string::npos; },
                         "the gift's page to open");
        const std::string page = App::State()->webstore->communityPageUrl;
        WebForm form;
        // "player=" has 7 characters, and the token is the rest of the address, so it has to be
        // the last parameter.
        form.AddField("player", page.substr(page.find("player=") + 7));
        const Ptr<WebRequest> request = WebRequest::Post(BackendAddress::Api("/webshop/claim"), form);
        request->Send();
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    }

    void ComeBack() {
        // Calls the manager directly and leaves the application's own focus state alone. The loss
        // comes first, so that the second call is a real return.
        Web().HandleApplicationFocus(false);
        Web().HandleApplicationFocus(true);
        // The frames let the requests to the backend and the credit that follows them finish.
        driver.Step(10);
    }

    std::vector<std::string> answers;
};

TEST_F(WebstoreTest, TheCatalogueNamesWebProductsAfterTheirRowsWithTheWebBonus) {
    const Ptr<WebProduct> web = Web().GetProduct(kGems);
    // Different endings of one id lead to the same object, not to equal copies.
    EXPECT_EQ(web, Web().GetProduct(Concat(kGems, "_arctic")));
    // The combined store goes by the id: the `_web` ending gives the web product and the plain id
    // the platform's.
    EXPECT_EQ(web, App::Store().GetProduct(kWebGems));
    EXPECT_EQ(web->ProductId, kWebGems);
    EXPECT_EQ(web->Price, "4.99");
    // The web amount, with its bonus; the credit tests below expect the same 605 gems.
    EXPECT_EQ(web->Amount(), 605);
    EXPECT_TRUE(web->PurchaseEnabled);
    // The id must match in full; one letter too many before the ending finds nothing.
    EXPECT_FALSE(App::Store().GetProduct(Concat(kGems, "x_web")));
    EXPECT_TRUE(App::Store().GetProduct(kGems).Is<Product>());
    EXPECT_FALSE(App::Store().GetProduct(" "));
    // Kept for a start without a connection.
    EXPECT_FALSE(App::State()->webstore->products.empty());
}

// Each node is sold at its tier in either store, whichever id the chain carries; the top node's id says 60 where its
// tier is 100.
TEST_F(WebstoreTest, EveryPaidNodeOfTheChainIsSoldInBothStoresAtItsTier) {
    struct Node {
        // A function and not a stored text, because the id depends on the purchase flow at the
        // time of the call.
        std::string (*productId)();
        int tier;
        /// The tier of the copy that the platform store sells while the web store is shown.
        int tierBesideTheWebStore;
    };
    // The second tier is the first plus a tenth, rounded up: 15 gives 16.5 and so 17, and 3 gives
    // 3.3 and so 4.
    const Node nodes[] = {
        {&ChainRewardsTrack::Tier3ProductId, 3, 4},    {&ChainRewardsTrack::Tier5ProductId, 5, 6},
        {&ChainRewardsTrack::Tier8ProductId, 8, 9},    {&ChainRewardsTrack::Tier15ProductId, 15, 17},
        {&ChainRewardsTrack::Tier20ProductId, 20, 22}, {&ChainRewardsTrack::Tier30ProductId, 30, 33},
        {&ChainRewardsTrack::Tier50ProductId, 50, 55}, {&ChainRewardsTrack::Tier100ProductId, 100, 110},
    };
    for (const int flow : {0, 1}) {
        // Set before the ids are asked for, as they follow it.
        App::State()->webstore->purchaseFlow = flow;
        for (const auto& [productId, tier, tierBesideTheWebStore] : nodes) {
            const std::string id = productId();
            SCOPED_TRACE(id);
            // The chain carries the `.wsinf.` ids exactly while the web store is shown.
            EXPECT_EQ(id.find(".wsinf.") != std::string::npos, flow != 0);
            const Ptr<Product> platform = StoreManager::Instance().GetProduct(id);
            ASSERT_TRUE(platform);
            EXPECT_TRUE(platform->IsChainRewards());
            // A node's purchase holds no gems of its own.
            EXPECT_EQ(platform->Amount(), 0);
            EXPECT_EQ(platform->PriceTier, flow == 0 ? tier : tierBesideTheWebStore);
            // A tier is a price just under that many dollars: tier 4 is 400 - 1 = 399 cents, or
            // 3'990'000 micros.
            EXPECT_EQ(platform->PriceAmountMicros, (platform->PriceTier * 100 - 1) * 10'000);
            // The platform product names its web counterpart, so both of its ids lead to a web
            // product.
            const Ptr<WebProduct> web = Web().GetProduct(platform->WebstoreProductId);
            ASSERT_TRUE(web);
            EXPECT_TRUE(web->IsChainRewards());
            // The web price keeps to the node's own tier in both flows: tier 3 costs 2.99 even
            // while the platform asks for tier 4.
            EXPECT_EQ(web->Price, Format("{0}.99", tier - 1));
        }
    }
}

TEST_F(WebstoreTest, APaidCheckoutIsCreditedOnReturnAndConsumedAtTheBackend) {
    const int gems = UserWallet().Gems();
    StartCheckout();
    // The game is held by this dialog while the player is in the browser.
    EXPECT_TRUE(driver.WaitFor("ProcessingViewDialog"));
    PayInTheBrowser();
    ComeBack();
    // The purchase's own callback gets the answer, and only one.
    EXPECT_EQ(answers, std::vector<std::string>{kWebGems});
    EXPECT_EQ(UserWallet().Gems(), gems + 605);
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog"));
    // A credited order leaves the local list as well.
    EXPECT_EQ(Web().PendingPurchases().size(), 0u);

    // The backend no longer lists it, and a stale copy is not credited again.
    bool refreshed = false;
    // Asks the backend again, so an order that had not been consumed there would come back into
    // the list.
    Web().RefreshPendingPurchases([&](bool success) { refreshed = success; });
    driver.Step(5);
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(Web().PendingPurchases().size(), 0u);
    auto stale = New<WebstorePurchaseRecordJson>();
    // The saved ids of credited orders are what tells a stale copy from a new order.
    stale->orderId = Saved().creditedOrderIds.back();
    stale->productId = kWebGems;
    Web().AddOrUpdatePendingPurchase(stale);
    // Adding the same order a second time updates the entry, so the count below is 1 and not 2.
    Web().AddOrUpdatePendingPurchase(stale);
    EXPECT_EQ(App::Store().PendingPurchasesCount(), 1);
    Web().ProcessOnePendingPurchase([this](bool, std::string, std::string message) { answers.push_back(message); });
    // The stale order is answered and dropped from the list, so it neither pays again nor blocks
    // the orders behind it.
    EXPECT_EQ(answers.back(), "already credited");
    EXPECT_EQ(UserWallet().Gems(), gems + 605);
    EXPECT_EQ(App::Store().PendingPurchasesCount(), 0);
}

TEST_F(WebstoreTest, TheCheckoutPageNamesWhatIsBoughtAndItsGemsInThePlayersLanguage) {
    for (const char* locale : {"en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        LaunchOptions options = WithTheLocalBackend();
        options.locale = locale;
        // Each language gets its own data folder, so the second launch does not take over the
        // first one's player and orders.
        options.dataFolder /= locale;
        Launch(options);
        // The fixture waited for the catalogue of its own launch; this is a new one, and its
        // catalogue arrives anew.
        driver.WaitUntil([] { return Web().GetProduct(kGems) != nullptr; }, "the catalogue");
        StartCheckout();
        // Fetches the page as the browser would, with the basket of the checkout just started.
        const Ptr<WebRequest> page =
            WebRequest::Get(BackendAddress::Api(Concat("/webshop/checkout?basket=", LatestBasket())));
        page->Send();
        ASSERT_TRUE(StepUntil([&] { return page->IsDone(); }));
        // Taken from the product and not written out, so that the text follows the catalogue.
        const int gems = Web().GetProduct(kGems)->Amount();
        // The expected words are looked up in the game, which runs in the same language as the
        // page should.
        EXPECT_THAT(page->Text(),
                    testing::HasSubstr(LocalizeCount("REWARD_ITEM:GEMS_QUANTITY", gems,
                                                     LocalizationManager::Instance().GetStringForNumber(gems))));
        // The player should read a name and not the raw product id.
        EXPECT_THAT(page->Text(), testing::Not(testing::HasSubstr(kWebGems)));
        // Ends the wait for the browser before the next language is launched.
        ComeBack();
    }
}

TEST_F(WebstoreTest, ReturningBeforePayingIsACancelAndALaterPaymentIsCreditedThen) {
    const int gems = UserWallet().Gems();
    // The order now exists at the backend, but nothing has been paid.
    StartCheckout();
    ComeBack();
    // The return ends the purchase for the caller, although the order itself can still be paid.
    EXPECT_EQ(answers, std::vector<std::string>{"cancelled"});
    EXPECT_EQ(UserWallet().Gems(), gems);

    // No new order was made, so the newest basket is still that of the cancelled checkout.
    PayInTheBrowser();
    ComeBack();
    // The callback has been used up, so the late credit is told to the player by a dialog of its
    // own.
    driver.WaitFor("GemsPurchasedDialog");
    EXPECT_EQ(UserWallet().Gems(), gems + 605);
    // The first answer stays the only one; the later credit does not call the old callback again.
    EXPECT_EQ(answers.size(), 1u);
}

// The checkout may stay open in the browser for as long as the player likes; its busy dialog used to keep the game
// until the player came back. Back leaves the wait, and what is paid later is credited once on the return.
TEST_F(WebstoreTest, BackLeavesTheWaitForTheBrowserAndAPaymentMadeThereIsStillCreditedOnce) {
    const int gems = UserWallet().Gems();
    StartCheckout();
    driver.WaitFor("ProcessingViewDialog");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("ProcessingViewDialog");
    // Leaving with Back is answered "processing", which differs from the "cancelled" of an unpaid
    // return: the order may still be paid.
    EXPECT_EQ(answers, std::vector<std::string>{"processing"});

    PayInTheBrowser();
    ComeBack();
    driver.WaitFor("GemsPurchasedDialog");
    EXPECT_EQ(UserWallet().Gems(), gems + 605);
    // A second return finds the order consumed and must not credit it again.
    ComeBack();
    EXPECT_EQ(UserWallet().Gems(), gems + 605);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Web().PendingPurchases().size(), 0u);
}

// A link into the game, such as a checkout's page might give, is no proof of payment: the order is credited as the
// player comes back, as without one.
TEST_F(WebstoreTest, ALinkIntoTheGameIsOnlyLoggedAndThePaidOrderIsCreditedOnTheReturn) {
    const int gems = UserWallet().Gems();
    StartCheckout();
    PayInTheBrowser();
    Application::ActivateDeepLink("velmora://webstore/complete?basket=1");
    // Gives a credit set off by the link a few frames to show itself before the wallet is checked.
    StepFrames(3);
    EXPECT_TRUE(test::Logged("[Webstore] Deep link activated: velmora://webstore/complete?basket=1"));
    // The order is paid by now, and still only the return of the player ends the wait.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(UserWallet().Gems(), gems);

    ComeBack();
    // The original callback is still waiting and gets the product id, as if no link had come.
    EXPECT_EQ(answers, std::vector<std::string>{kWebGems});
    EXPECT_EQ(UserWallet().Gems(), gems + 605);
}

// The player looks away while the checkout is asked for and is back before its page opens: the page takes them to
// the browser again, and their return from it ends the wait.
TEST_F(WebstoreTest, APageThatOpensAfterThePlayerCameBackIsWaitedForUntilTheyReturnFromIt) {
    const int gems = UserWallet().Gems();
    // Calls Purchase directly, because StartCheckout would wait for the page, and the focus has to
    // change before it opens.
    Web().Purchase(kWebGems, [this](bool success, std::string productId, std::string message) {
        answers.push_back(success ? productId : message);
    });
    // Goes through the application's focus, unlike ComeBack, since the test then watches the
    // opening page take that focus away.
    Application::SetFocused(false);
    // This return comes before there is a page, so it must not be taken for a return from the
    // checkout.
    Application::SetFocused(true);
    // The page comes in front of the game.
    driver.WaitUntil([] { return !Application::IsFocused(); }, "the checkout page to open");
    // An answer here would mean that the early return had cancelled the purchase.
    EXPECT_TRUE(answers.empty());
    PayInTheBrowser();
    // This is the return that counts, as the page was in front of the game.
    Application::SetFocused(true);
    driver.WaitUntil([this] { return !answers.empty(); }, "the checkout's answer");
    EXPECT_EQ(answers, std::vector<std::string>{kWebGems});
    EXPECT_EQ(UserWallet().Gems(), gems + 605);
    driver.Step(5);
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog"));
}

TEST_F(WebstoreTest, PlatformPurchasesAreDrainedBeforeWebOnes) {
    // Put straight into the platform store's list, as if left over from an earlier run.
    const auto pending = New<GoogleIABPurchase>(GoogleIABPurchase{.OrderId = "GPA.7", .ProductId = kGems});
    StoreManager::Instance().SetPendingPurchases({pending});
    auto web = New<WebstorePurchaseRecordJson>();
    web->orderId = "WEB-77";
    web->productId = kWebGems;
    Web().AddOrUpdatePendingPurchase(web);
    // The combined store adds up the two lists, one order in each.
    EXPECT_EQ(App::Store().PendingPurchasesCount(), 2);
    EXPECT_TRUE(App::Store().HasPendingGemPurchase());

    std::vector<std::string> credited;
    // Notes the product ids alone, as the order in which they come is what is tested.
    const auto record = [&](bool, std::string productId, std::string) { credited.push_back(productId); };
    // Each call takes one order. The frames after it let the first finish before the second is
    // started.
    App::Store().ProcessOnePendingPurchase(record);
    driver.Step(3);
    App::Store().ProcessOnePendingPurchase(record);
    driver.Step(3);
    // The platform's order comes first and the web order second, through the same entry point.
    EXPECT_EQ(credited, (std::vector<std::string>{kGems, kWebGems}));
}

TEST_F(WebstoreTest, ACheckoutThatCannotStartFailsAtOnce) {
    // Without the direct cart a checkout has no page to go to.
    App::State()->webstore->directCart = false;
    Web().Purchase(kWebGems, [this](bool, std::string, std::string message) { answers.push_back(message); });
    Web().Purchase("", [this](bool, std::string, std::string message) { answers.push_back(message); });
    // Compared without a single frame in between, so both calls must have answered before they
    // returned. The second fails on its empty product id.
    EXPECT_EQ(answers, (std::vector<std::string>{"Unexpected error occurred.", "Unexpected error occurred."}));
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog"));
}

TEST_F(WebstoreTest, WithNoBrowserToOpenTheCheckoutThePurchaseFailsAndHoldsNobody) {
    // The fault stays set until it is cleared, and while it is, opening the browser fails.
    PlatformFaults::Set(PlatformFault::DeviceActions);
    Web().Purchase(kWebGems, [this](bool, std::string, std::string message) { answers.push_back(message); });
    // Unlike the checkout that fails at once, this one is answered only after some frames.
    driver.WaitUntil([this] { return !answers.empty(); }, "the checkout's answer");
    EXPECT_EQ(answers, std::vector<std::string>{"The web store could not be opened. Please try again later."});
    // The dialog has to go with the failure, as no return from a browser will come to close it.
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog"));
    PlatformFaults::Set(PlatformFault::DeviceActions, false);
    StartCheckout();
    // Still only the first failure: the new checkout is open and has not been answered.
    EXPECT_EQ(answers.size(), 1u) << "the next purchase starts, as the first was closed";
}

TEST_F(WebstoreTest, AnOrderForAnUnknownProductIsReportedAndLeavesTheList) {
    auto unknown = New<WebstorePurchaseRecordJson>();
    unknown->orderId = "WEB-99";
    unknown->productId = "in.dovo.velmoraplus.nothing_web";
    // The list accepts an order without knowing its product; that is found out only when it is
    // processed.
    Web().AddOrUpdatePendingPurchase(unknown);
    Web().ProcessOnePendingPurchase(
        [this](bool success, std::string, std::string message) { answers.push_back(success ? "" : message); });
    EXPECT_EQ(answers, std::vector<std::string>{"credit failed"});
    // Were it to stay, each later call would meet the same order again.
    EXPECT_TRUE(Web().PendingPurchases().empty());
}

TEST_F(WebstoreTest, ShowingTheWebStoreSwitchesTheSmartShopFlagAndOffersWebPurchases) {
    const Ptr<Product> plain = StoreManager::Instance().GetProduct(kGems);
    const Ptr<Product> webShop = StoreManager::Instance().GetProduct("in.dovo.velmoraplus.favor.wsinf.6");
    const Ptr<Product> bothShops = StoreManager::Instance().GetProduct("in.dovo.velmoraplus.favor.1.5inf");
    ASSERT_TRUE(webShop && bothShops);
    // Pairs the platform's product with its web counterpart, which may be null.
    const FavorPackage package(plain, Web().GetProduct(kGems));
    // A player whose store is outside the US has the web store without buttons of its own.
    App::State()->webstore->purchaseFlow = 0;
    // The web product exists here, so it is the flow of 0 alone that rules out a web purchase.
    EXPECT_FALSE(package.SupportsWebPurchase());
    EXPECT_FALSE(webShop->DisplayInSmartShop());

    // The client reads the saved number as its own flow, in which 1 is the choice dialog.
    App::State()->webstore->purchaseFlow = 1;
    EXPECT_TRUE(package.SupportsWebPurchase());
    // With the web store on, a package still needs a web product to be sold there.
    EXPECT_FALSE(FavorPackage(plain, nullptr).SupportsWebPurchase());
    // The flow is read at each question, so the same product object appears once the web store is
    // shown.
    EXPECT_TRUE(webShop->DisplayInSmartShop());
    EXPECT_TRUE(bothShops->DisplayInSmartShop());
    // A product marked for the smart shop alone is hidden while the web store is shown;
    // `bothShops` above stays.
    EXPECT_FALSE(New<Product>(StoreProductMessage{.productFlags = int(StoreProductFlags::SmartShop)}, "", "")
                     ->DisplayInSmartShop());
}

// Without a browser the daily gems' offer still showed its web store price beside the platform's, and its press could
// only fail with "This offer cannot be bought right now": a web price is offered only where its checkout can open.
TEST_F(WebstoreTest, WithNoBrowserNoOfferShowsAWebPriceWhosePressCouldOnlyFail) {
    App::State()->webstore->purchaseFlow = 1;
    // One package is asked three times and changes its answer, so the browser has to be checked at
    // each question and not when the package is made.
    const FavorPackage package(StoreManager::Instance().GetProduct(kGems), Web().GetProduct(kGems));
    // Makes sure that the web offer is there at first; otherwise the refusal below would prove
    // nothing.
    ASSERT_TRUE(package.SupportsWebPurchase());
    PlatformFaults::Set(PlatformFault::DeviceActions);
    EXPECT_FALSE(package.SupportsWebPurchase());
    PlatformFaults::Set(PlatformFault::DeviceActions, false);
    EXPECT_TRUE(package.SupportsWebPurchase()) << "once a browser is there";
}

TEST_F(WebstoreTest, AGiftClaimedOnTheCommunityPageIsGrantedOnceAndCoolsDownUntilMidnight) {
    const std::string page = App::State()->webstore->communityPageUrl;
    // The token follows the 7 characters of "player=" and runs to the end of the address.
    const std::string token = page.substr(page.find("player=") + 7);
    const auto claim = [&token] {
        WebForm form;
        form.AddField("player", token);
        const Ptr<WebRequest> request = WebRequest::Post(BackendAddress::Api("/webshop/claim"), form);
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
    };
    claim();
    // A second claim on the same day adds no second gift, as the list of one below shows.
    claim();
    // The refresh for purchases brings in the gifts too, and takes a null callback.
    Web().RefreshPendingPurchases(nullptr);
    driver.Step(5);
    ASSERT_EQ(Web().PendingFreeGifts().size(), 1u);
    EXPECT_EQ(App::Store().PendingFreeGiftsCount(), 1);
    // Gifts are counted apart from purchases, so a waiting gift does not pass for a paid order.
    EXPECT_EQ(App::Store().PendingPurchasesCount(), 0);
    const Ptr<WebstorePurchaseRecordJson> gift = Web().PendingFreeGifts().front();

    const int coins = UserWallet().Coins();
    std::vector<std::string> answers;
    const auto record = [&](bool success, std::string productId, std::string message) {
        answers.push_back(success ? productId : message);
    };
    App::Store().ProcessOnePendingFreeGift(record);
    // Called while the first is still waiting for the backend. It is refused at once, so its
    // answer stands first in the list although it was asked second.
    App::Store().ProcessOnePendingFreeGift(record);
    driver.Step(5);
    EXPECT_EQ(answers, (std::vector<std::string>{"Gift claim already in progress",
                                                 "in.dovo.velmoraplus.bundlepack.wsonly.0_web"}));
    // The gift comes from a bundle pack, so this checks only that coins were added.
    EXPECT_GT(UserWallet().Coins(), coins);
    EXPECT_TRUE(driver.WaitFor("SmartCurrencyBundlePackPurchasedDialog"));
    EXPECT_GT(Web().FreeGiftCooldown(), 0);
    // The gift cools down until the next UTC midnight, which is at most one day away.
    EXPECT_LE(Web().FreeGiftCooldown(), 86400);

    // A copy that comes back is consumed already, and grants nothing.
    const int granted = UserWallet().Coins();
    // Brings the already granted gift back into the list, as a late answer from the backend might.
    Web().AddOrUpdatePendingFreeGift(gift);
    App::Store().ProcessOnePendingFreeGift(record);
    driver.Step(5);
    // The answer is a success with the product id, so only the unchanged coins tell that nothing
    // was granted.
    EXPECT_EQ(answers.back(), "in.dovo.velmoraplus.bundlepack.wsonly.0_web");
    EXPECT_EQ(UserWallet().Coins(), granted);
    App::Store().ProcessOnePendingFreeGift(record);
    // With an empty list the answer comes at once, without a frame in between.
    EXPECT_EQ(answers.back(), "no pending gifts");
}

TEST_F(WebstoreTest,
       TheGiftPopupsClaimLeadsToItsPageAndTheGiftTakenThereIsCreditedOnceOnReturnOrAtTheNextStartAfterAKill) {
    // Coins and gems are compared together, since a gift could hold either.
    const auto balance = [] { return std::pair(UserWallet().Coins(), UserWallet().Gems()); };
    const std::pair before = balance();
    ClaimFromThePopup();
    ComeBack();
    driver.WaitFor("SmartCurrencyBundlePackPurchasedDialog");
    // This undisturbed run sets the measure: the runs with a kill must gain the same difference,
    // whatever balance they start from.
    const std::pair credited = balance();
    ASSERT_GT(credited.first, before.first);

    // A kill at any frame of the way back, from the list of claims to the grant, and the next start, credit it once.
    constexpr int kFramesOfTheWayBack = 40;
    // Every second frame from 0 to 40, which makes 21 runs.
    for (int frame = 0; frame <= kFramesOfTheWayBack; frame += 2) {
        SCOPED_TRACE(Concat("killed at frame ", frame));
        LaunchOptions fresh = WithTheLocalBackend();
        // A new data folder for each run gives a new player, whose gift of the day is still to be
        // claimed.
        fresh.dataFolder /= Concat("kill", frame);
        Launch(fresh);
        driver.WaitUntil([] { return StoreManagerWeb::Instance().GetProduct(kGems) != nullptr; }, "the catalogue");
        const std::pair start = balance();
        ClaimFromThePopup();
        // Both focus calls stand here because ComeBack would go on for ten frames, and the kill
        // has to fall on the chosen one.
        Web().HandleApplicationFocus(false);
        Web().HandleApplicationFocus(true);
        driver.Step(frame);
        Kill();
        // The same options and so the same folder: the new start finds what the killed run had
        // saved and what the backend still lists.
        Launch(fresh);
        driver.Advance(5);
        // A gift that was lost would gain too little here, and one granted both before the kill
        // and after it too much.
        EXPECT_EQ(balance().first - start.first, credited.first - before.first);
        EXPECT_EQ(balance().second - start.second, credited.second - before.second);
        EXPECT_TRUE(Web().PendingFreeGifts().empty());
    }
}

// A gift taken on its page while the game was closed is granted as the game starts: its confirmation came over the
// splash, where it was lost, or, on a slower connection, over the daily bonus that the home had just opened. The home
// now shows it among its popups, each on its own.
TEST_F(WebstoreTest, AGiftClaimedWhileTheGameWasClosedIsConfirmedAtHomeNotOverTheDailyBonus) {
    // Keeps the fixture from taking the daily bonus, which this test needs to see open.
    takesTodaysDailyBonus = false;
    DebugLevels::SetLevel(20);
    // Together with the level and the old collection time, these put the player where the home
    // opens the daily bonus.
    for (const Tutorials done : {Tutorials::Navigation, Tutorials::InitialBoostBundle}) {
        UserTutorials().Complete(done);
    }
    // A moment just after the epoch, so the last bonus was not collected today.
    Saved().dailyBonusCollectionTime = 1;
    App::State()->webstore->freeGiftLastClaimedMs = 0;
    // Copied while the game runs, as the claim below is made after the kill.
    const std::string page = App::State()->webstore->communityPageUrl;
    // Saves before the kill, so that the level, the tutorials and the times set above are there at
    // the next start.
    AppController::Instance().SaveSync();
    Kill();
    WebForm form;
    form.AddField("player", page.substr(page.find("player=") + 7));
    // The backend goes on answering while the game is closed, so the claim waits there for the
    // next launch.
    const Ptr<WebRequest> claim = WebRequest::Post(BackendAddress::Api("/webshop/claim"), form);
    claim->Send();
    ASSERT_TRUE(StepUntil([&] { return claim->IsDone(); }));

    Launch(WithTheLocalBackend());
    // Read straight after the launch, before the gift has been granted.
    const int coins = UserWallet().Coins();
    driver.WaitFor("DailyBonusDialog");
    // Time enough for a confirmation to come up over the daily bonus if it did not wait its turn.
    driver.Advance(3);
    EXPECT_FALSE(Driver::Find("SmartCurrencyBundlePackPurchasedDialog")) << "over the daily bonus";
    driver.Tap("DailyBonusDialog/Collect");
    driver.Tap("EventRewardView/Next");
    driver.WaitGone("EventRewardView");
    // The confirmation was held back and not lost: it follows once the bonus and its reward have
    // closed.
    EXPECT_TRUE(driver.WaitFor("SmartCurrencyBundlePackPurchasedDialog"));
    EXPECT_FALSE(Driver::Find("DailyBonusDialog"));
    // Exactly one grant of 250; a second would show as 500.
    EXPECT_EQ(UserWallet().Coins(), coins + 250) << "the gift granted once, before the daily bonus's coins";
    EXPECT_TRUE(Web().PendingFreeGifts().empty());
}

// The day's gift, once taken on its page and granted, is not offered again at the next visit home, nor after a restart,
// where the backend's claim and the saved copy both say so; the next UTC day offers it again.
TEST_F(WebstoreTest, ATakenGiftIsNotOfferedAgainAtHomeOrAfterARestartUntilTheNextUtcDay) {
    constexpr const char* kPopup = "SmartCurrencyWebFreeGiftROWPopup";
    // Asks for the popup as a visit home does, and closes it again if it came, so that the next
    // question starts with nothing open.
    const auto popupAtHome = [this] {
        // Cleared first, so a refusal comes from the claim and not from the popup having been
        // shown in this run.
        StoreManagerWeb::giftPopupShownThisSession = false;
        const bool shown = Web().ShowWebstoreFreeGiftPopupIfNeeded();
        if (shown) {
            driver.WaitFor(kPopup);
            driver.Advance(1);
            driver.Back();
            driver.WaitGone(kPopup);
        }
        return shown;
    };
    ClaimFromThePopup();
    ComeBack();
    driver.WaitFor("SmartCurrencyBundlePackPurchasedDialog");
    driver.Run("popups");
    EXPECT_FALSE(popupAtHome()) << "at the next visit home";

    const int64_t claimedMs = App::State()->webstore->freeGiftLastClaimedMs;
    ASSERT_GT(claimedMs, 0);
    LaunchOptions options = WithTheLocalBackend();
    // Starts the next run at the present time, so that it falls on the same UTC day as the claim.
    options.now = TimeUtils::UnixTime();
    Launch(options);
    driver.Run("popups");
    EXPECT_FALSE(Driver::Find(kPopup));
    // The claim's time survives the restart unchanged, to the millisecond.
    EXPECT_EQ(App::State()->webstore->freeGiftLastClaimedMs, claimedMs);
    EXPECT_GT(Web().FreeGiftCooldown(), 0);
    EXPECT_FALSE(popupAtHome()) << "after a restart";

    // Milliseconds become seconds and then whole days, and one second is added after the next
    // midnight. A claim at 100'000'000 ms is second 100000 on day 1, so the clock goes to 2 *
    // 86400 + 1 = 172801.
    Clock::Simulate((claimedMs / 1000 / 86400 + 1) * 86400 + 1);
    EXPECT_EQ(Web().FreeGiftCooldown(), 0);
    // Both the cooldown and the popup's limit of once a day have to let go for this.
    EXPECT_TRUE(popupAtHome()) << "the next UTC day";
}

TEST_F(WebstoreTest, AGiftPageThatCannotBeOpenedIsToldToThePlayerAndTheGiftStaysToClaim) {
    constexpr const char* kPopup = "SmartCurrencyWebFreeGiftROWPopup";
    // With this fault the popup can be shown, but its Claim cannot open a page.
    PlatformFaults::Set(PlatformFault::DeviceActions);
    SmartCurrencyWebFreeGiftDialog::Present();
    driver.Tap(Concat(kPopup, "/Claim"));
    driver.WaitFor("MessageDialog");
    EXPECT_EQ(Driver::Texts("MessageDialog/Panel/Message"),
              "The web store could not be opened, so your gift is still waiting there. Please try again later.");
    // Pressing Claim does not start the cooldown; only a claim made on the page does.
    EXPECT_EQ(Web().FreeGiftCooldown(), 0);
    driver.Tap("MessageDialog/Positive");
    driver.Advance(1);

    PlatformFaults::Set(PlatformFault::DeviceActions, false);
    // Presents the popup again if it has closed, and takes the gift that the failed attempt left
    // waiting.
    ClaimFromThePopup();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("MessageDialog")) << "a page that opens needs no word";
}

TEST_F(WebstoreTest, TheGiftCoolsDownUntilTheUtcMidnightAfterTheClaim) {
    const int64_t midnight = (TimeUtils::UnixTime() / 86400 + 1) * 86400;
    // Zero and negative times mean that no gift was claimed, so there is nothing to wait for.
    const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {-5, 0}};
    for (const auto& [claimedMs, cooldown] : cases) {
        App::State()->webstore->freeGiftLastClaimedMs = claimedMs;
        EXPECT_EQ(Web().FreeGiftCooldown(), cooldown);
    }
    Clock::Simulate(midnight - 30);
    // Claimed at this very moment, 30 seconds before midnight, so only those 30 seconds remain and
    // not a full day.
    App::State()->webstore->freeGiftLastClaimedMs = (midnight - 30) * 1000;
    EXPECT_EQ(Web().FreeGiftCooldown(), 30);
    Clock::Simulate(midnight + 10);
    // The same claim belongs to yesterday now, and the cooldown is 0 and not negative.
    EXPECT_EQ(Web().FreeGiftCooldown(), 0);
    App::State()->webstore->freeGiftLastClaimedMs = (midnight + 10) * 1000;
    // A claim 10 seconds into the new day waits for the rest of it: 86400 - 10 = 86390.
    EXPECT_EQ(Web().FreeGiftCooldown(), 86400 - 10);
}

TEST_F(WebstoreTest, AGiftThatCannotBeGrantedIsAbortedAndLeftToTheBackend) {
    auto gift = New<WebstorePurchaseRecordJson>();
    gift->orderId = "12";
    // Marks the record as a gift; purchases use the same type of record.
    gift->isGift = true;
    std::vector<std::string> answers;
    const auto record = [&](bool, std::string, std::string message) { answers.push_back(message); };
    // One id that no product has, then the gem package under its platform id and its web id. Gems
    // are sold but not given as a gift, so both are refused for their type.
    for (const char* product : {"in.dovo.velmoraplus.nothing", "in.dovo.velmoraplus.favor.5", kWebGems}) {
        gift->productId = product;
        Web().AddOrUpdatePendingFreeGift(gift);
        Web().ProcessOnePendingFreeGift(record);
    }
    // No frame is stepped in the loop, so these refusals come within the call.
    EXPECT_EQ(answers, (std::vector<std::string>{"unknownProduct", "unsupportedType", "unsupportedType"}));
    // An aborted gift leaves the local list, so the one record can be used again for the next
    // product.
    EXPECT_TRUE(Web().PendingFreeGifts().empty());
    // This product passes the checks on the product and its type, so the answer comes only some
    // frames later, as korrinError.
    gift->productId = "in.dovo.velmoraplus.bundlepack.wsonly.0_web";
    Web().AddOrUpdatePendingFreeGift(gift);
    Web().ProcessOnePendingFreeGift(record);
    driver.Step(5);
    EXPECT_EQ(answers.back(), "korrinError");
}

// The popup came at every launch, eight of eight, and where no browser could open the gift's page its Claim only
// failed.
TEST_F(WebstoreTest, TheGiftPopupComesOnceADayAndOnlyWhileTheGiftIsOfferedReadyAndItsPageCanOpen) {
    constexpr int64_t kDay = 86400;
    const int64_t now = TimeUtils::UnixTime();
    // The number of whole UTC days since the epoch, the form in which the day of the last offer is
    // saved.
    const int today = static_cast<int>(now / kDay);
    // Kept aside, because one of the cases replaces the gift in the app state with an empty id.
    const std::string gift = App::State()->webstore->freeGiftProductId;
    ASSERT_FALSE(gift.empty());
    struct Case {
        const char* what;
        std::string product;
        int64_t claimedMs;
        bool shownThisRun;
        /// The day on which the popup last showed, in an earlier run.
        int offeredOn;
        bool browser;
        bool shows;
    };
    // The first row is a gift that is ready. Each refused row changes one field of it, so that
    // field alone causes the refusal. A day of -1 matches no real day, and `now / kDay * kDay - 1`
    // is the last second of yesterday.
    const Case cases[] = {
        {"never claimed", gift, 0, false, -1, true, true},
        {"claimed before today's UTC midnight", gift, (now / kDay * kDay - 1) * 1000, false, today - 1, true, true},
        {"claimed today", gift, now * 1000, false, -1, true, false},
        {"no gift offered", "", 0, false, -1, true, false},
        {"shown already this run", gift, 0, true, -1, true, false},
        {"shown already today, at an earlier launch", gift, 0, false, today, true, false},
        {"no browser to open the gift's page", gift, 0, false, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round sets all five conditions anew, since the round before may have changed the
        // shown flag and the saved day.
        App::State()->webstore->freeGiftProductId = c.product;
        App::State()->webstore->freeGiftLastClaimedMs = c.claimedMs;
        StoreManagerWeb::giftPopupShownThisSession = c.shownThisRun;
        Preferences::SetInt("WebstoreFreeGiftOfferedDay", c.offeredOn);
        PlatformFaults::Set(PlatformFault::DeviceActions, !c.browser);
        EXPECT_EQ(Web().ShowWebstoreFreeGiftPopupIfNeeded(), c.shows);
        // Cleared before the expectations, so that the fault does not reach the next round or the
        // next test.
        PlatformFaults::Set(PlatformFault::DeviceActions, false);
        // Showing the popup sets the flag, and a refusal leaves it as it was.
        EXPECT_EQ(StoreManagerWeb::giftPopupShownThisSession, c.shows || c.shownThisRun);
        // True as soon as the call returns, before the popup itself has loaded.
        EXPECT_EQ(ViewPresentationManager::Instance().IsPresenting(), c.shows);
        // The popup is closed again, or the next round would find a view still being presented.
        if (c.shows) {
            driver.WaitFor("SmartCurrencyWebFreeGiftROWPopup");
            driver.Advance(1);
            driver.Back();
            driver.WaitGone("SmartCurrencyWebFreeGiftROWPopup");
        }
    }
}

// The popup came up at home as the player opened the season pass from its icon; it stood under the pass, and met
// the player again when the pass closed.
TEST_F(WebstoreTest, TheGiftPopupClosesWhenAScreenOpensOverItEvenWhileItIsStillLoading) {
    constexpr const char* kPopup = "SmartCurrencyWebFreeGiftROWPopup";
    // The second round does not wait for the popup, so the other screen opens while it is still
    // loading and there is no view to close yet.
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "shown" : "loading");
        SmartCurrencyWebFreeGiftDialog::Present();
        if (loaded) {
            driver.WaitFor(kPopup);
            driver.Advance(1);
        }
        // Stands for a screen that the player opens by hand while the popup is up.
        BasicInfoView::Present("app/Dialogs/NavigationFTUEView");
        driver.WaitFor("NavigationFTUEView");
        // Two seconds give a popup that was still loading the time to arrive, so its absence means
        // that it was really called off.
        driver.Advance(2);
        EXPECT_FALSE(Driver::Find(kPopup)) << "under the screen opened over it";
        driver.Tap("NavigationFTUEView/Okay");
        driver.WaitGone("NavigationFTUEView");
        driver.Advance(1);
        // Asked once more after the upper screen has closed, when a popup left beneath it would
        // come back into sight.
        EXPECT_FALSE(Driver::Find(kPopup));
        // The presenter has to be free again as well, or it would hold back the views that come
        // later.
        EXPECT_FALSE(ViewPresentationManager::Instance().IsPresenting());
    }
}

} // namespace
} // namespace velmora::test
