/*
 * Plays the currency shop through its real user interface: a driver taps named objects, cells are
 * read back as text joined with " | ", and the outcome is checked in the wallet, the purchase
 * records and a string that collects the caller's actions in the order they run. State that shapes
 * the shop, such as the web store's purchase flow, its gift or a gem sale, is mostly written into
 * the app's state before the dialog opens. Purchases go through the sandbox sheet, or through the
 * web store's checkout paid directly against the backend. Further fixtures reach the shop from
 * inside a level and present it with no backend at all.
 */
#include "store/CurrencyShopViewController.h"

#include "app/App.h"
#include "app/backend/BackendAddress.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebstoreClient.h"
#include "app/localization/Languages.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "backend/store/Database.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerWallet.h"
#include "driver/Gallery.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/BundlePackMessages.h"
#include "messages/store/OfferMessages.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/user/UserFlags.h"
#include "platform/PlatformFaults.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "services/time/TimeUtils.h"
#include "store/BundlePackStoreProduct.h"
#include "store/FavorPackage.h"
#include "store/LoggedInFixture.h"
#include "store/StoreManagerWeb.h"
#include "store/bundles/BundlePackManager.h"
#include "store/offers/GemSaleManager.h"
#include "store/shop/SmartCurrencyShopView.h"
#include "store/shop/SmartCurrencyWebFreeGiftDialog.h"
#include "store/shop/SmartShopCells.h"
#include "store/views/BundlePackViewController.h"
#include "support/ServiceFixture.h"
#include "tools/debug/DebugLevels.h"
#include "ui/views/ViewPresentationManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace velmora::test {
namespace {

// Name of the dialog's object. Waiting for it proves that the shop has opened, and waiting for it
// to go proves that it has closed.
constexpr char kDialog[] = "SmartCurrencyShopDialog";
// The sandbox store's confirmation sheet. The tests answer it through its "Buy" and "Cancel"
// buttons, found by path below this name.
constexpr char kSheet[] = "SandboxPurchaseSheet";
/// After the two bundle packs of the short list.
constexpr size_t kFirstGemCell = 2;

/// The shop opened from the home's gem counter, with the caller's four actions written down as they run.
class CurrencyShopTest : public LoggedInFixture {
protected:
    // The actions are set before Present, so that none can run unrecorded. Each appends its word
    // and a space, which lets one string comparison check both the order and the number of calls:
    // "cancel close " means exactly one of each, in that order.
    void Open() {
        shop->PostPurchaseSuccessAction = [this] { heard += "success "; };
        shop->PostPurchaseCancelAction = [this] { heard += "cancel "; };
        shop->PostPurchaseErrorAction = [this] { heard += "error "; };
        shop->CloseAction = [this] { heard += "close "; };
        shop->Present();
        driver.WaitFor(kDialog);
        driver.Advance(1);
    }

    // Gives null while the dialog is not there. The helpers below use the result without a check,
    // so they need an open shop.
    static Ref<SmartCurrencyShopView> View() {
        const Ref<GameObject> dialog = Driver::Find(kDialog);
        return dialog ? dialog->GetComponent<SmartCurrencyShopView>() : nullptr;
    }

    /// Each cell's texts, in the order the shop made them.
    static std::vector<std::string> Cells() {
        // The cells are read afresh at each call, so a list taken before "show more" stays as it
        // was and can be compared with the longer one.
        std::vector<std::string> cells;
        for (const Ref<GameObject>& cell : View()->Cells()) {
            cells.push_back(Driver::Texts(*cell));
        }
        return cells;
    }

    // Takes gem packs and bundles alike, since it needs no more than Price(). The prices are whole
    // cents: the pack shown at $4.99 answers 499.
    static std::vector<int> Prices(const auto& packs) {
        std::vector<int> prices;
        for (const auto& pack : packs) {
            prices.push_back(pack->Price());
        }
        return prices;
    }

    /// Taps the buy button of the shop's cell.
    void TapBuy(size_t cell) {
        // Every cell has a button at the same path, so a tap by name could not say which one is
        // meant. The button is looked up below the chosen cell and tapped at its place on the
        // screen; an index past the last cell throws from at().
        driver.TapAt(
            Driver::ScreenCentre(*View()->Cells().at(cell)->GetTransform()->Find("Buttons/Buy")->GetGameObject()));
    }

    /// Buys the cheapest gem pack, the first of the grid, through the sandbox store's sheet, answered with the button.
    void BuyFirstGemPack(std::string_view button) {
        // Relies on exactly two bundle cells coming before the gem grid, as in the short list. A
        // list with more bundles would put a bundle at this index.
        TapBuy(kFirstGemCell);
        driver.WaitFor(kSheet);
        driver.Advance(1);
        driver.Tap(Concat(kSheet, "/", button));
        // Gives the store's answer time to reach the shop before the caller looks at the recorded
        // actions or the wallet.
        driver.Advance(2);
    }

    /// Once a buy button has opened the web store's checkout, pays the order there as the player would in the
    /// browser, and comes back to the game; answers what the order cost, in cents.
    int PayOnTheCheckoutPage() {
        // The opened address is read from the platform's log, where the tests find what would have
        // gone to a browser.
        driver.WaitUntil([] { return PlatformLogText().find("/webshop/checkout") != std::string::npos; },
                         "the checkout");
        // Opens the server's own database file in the data folder, since the order's basket is
        // needed to pay it.
        backend::Database database(DefaultOptions().dataFolder / "server.sqlite");
        // The highest id is the order made last, so a test that buys twice pays the newer one.
        backend::Rows order = database.Query("SELECT basket, usd FROM webstore_orders ORDER BY id DESC LIMIT 1");
        if (!order.Next()) {
            // Adds a failure and returns instead of asserting: GoogleTest's fatal assertions
            // return without a value, which a method that answers an int cannot do.
            ADD_FAILURE() << "no order was made";
            return 0;
        }
        WebForm form;
        form.AddField("basket", order.Text(0));
        const Ptr<WebRequest> pay = WebRequest::Post(BackendAddress::Api("/webshop/pay"), form);
        pay->Send();
        // The request finishes while the game is being stepped, so waiting for it has to keep
        // stepping.
        EXPECT_TRUE(StepUntil([&] { return pay->IsDone(); }));
        // Losing and regaining the focus stands for the trip to the browser and back. The order
        // matters: the return has to come after the payment is done, as it would for a player.
        StoreManagerWeb::Instance().HandleApplicationFocus(false);
        StoreManagerWeb::Instance().HandleApplicationFocus(true);
        // The column holds cents, so 1099 stands for $10.99.
        return static_cast<int>(order.Integer(1));
    }

    /// Takes the web store's gift, and with it the strip of cards above the packs, out of the shop.
    static void WithoutGift() { App::State()->webstore->freeGiftProductId.clear(); }

    // Puts a new configuration in place of the whole old one, so a gem sale set on the earlier
    // message is gone after this call.
    static void SuggestPriceTier(int tier) {
        const auto config = App::State()->userConfig = New<UserConfigMessage>();
        config->suggestedIapPrice = tier;
    }

    // GoogleTest builds a new fixture for each test, so the controller and the recorded actions
    // start fresh every time.
    Ptr<CurrencyShopViewController> shop = New<CurrencyShopViewController>();
    std::string heard;
};

TEST_F(CurrencyShopTest, TheGemCounterAtHomeOpensTheShortListAndShowMoreListsEveryPack) {
    // With the gift's strip showing, the short list has room for one gem pack. Taking the gift out
    // before the dialog opens gives the full three.
    WithoutGift();
    driver.Tap("Counters/Gems/Add");
    driver.WaitFor(kDialog);
    driver.Advance(1);
    const std::vector<std::string> compact = Cells();
    // A fatal check, since the lines below index up to the sixth cell.
    ASSERT_EQ(compact.size(), 6u) << "two bundles, three gem packs and the show-more cell";
    // The boosts without limit show their shortest time once, marked as the unlimited lives are, the others their
    // counts.
    EXPECT_EQ(compact[0], "Elite Bundle | 800 | ∞ 8h | x2 | x2 | x2 | x2 | Most popular | $15.99");
    EXPECT_EQ(compact[2], "100 | $0.99");
    EXPECT_EQ(compact[3], "525 | $4.99");
    EXPECT_EQ(compact[4], "1,050 | $9.99");
    EXPECT_EQ(compact[5], "More offers | 1") << "the video that the longer list adds";

    driver.Tap("SmartCurrencyShowMoreView");
    driver.Advance(1);
    // False asks for every pack, true for the short list's choice.
    const std::vector<Ptr<FavorPackage>> gems = View()->GetAvailableFavorPackages(false);
    EXPECT_EQ(gems.size(), SmartCurrencyShopView::GetAllFavorPackages().size());
    EXPECT_TRUE(std::ranges::is_sorted(Prices(gems)));
    const std::vector<std::string> expanded = Cells();
    // The 1 is the video's cell. The show-more cell is not counted, because expanding the list
    // removes it.
    EXPECT_EQ(expanded.size(), View()->GetAvailableBundlePacks(false).size() + 1 + gems.size())
        << "every bundle, the video to watch and every gem pack, without the show-more cell";
    EXPECT_FALSE(Driver::Find("SmartCurrencyShowMoreView"));
    EXPECT_EQ(
        std::ranges::count_if(expanded, [](const std::string& texts) { return ContainsText(texts, "Most popular"); }),
        1)
        << "a gem pack and a bundle that the configuration both calls the most popular: the first says so";
}

// Upright, the packs make one list that scrolls down, from just under the counters and wholly within the screen's
// width; sideways, the bundles stay beside the gem grid in a strip that scrolls sideways. Both lists, both shapes.
TEST_F(CurrencyShopTest, ThePacksAreLaidOutForTheScreenShape) {
    // The body runs once for each shape and sets up everything itself: it waits for the store,
    // drops the gift and opens the dialog again.
    OnEachShape(
        [&](DeviceShape shape) {
            WaitForStore();
            WithoutGift();
            driver.Tap("Counters/Gems/Add");
            driver.WaitFor(kDialog);
            driver.Advance(1);
            for (const bool expanded : {false, true}) {
                SCOPED_TRACE(expanded ? "every pack" : "the short list");
                if (expanded) {
                    driver.Tap("SmartCurrencyShowMoreView");
                    driver.Advance(1);
                }
                const std::vector<Ref<GameObject>>& cells = View()->Cells();
                // Finds the first cell whose parent has the given name, which tells the two
                // shelves apart without relying on how many bundles are listed. Gives null when
                // the shelf has no cell, hence the assertion below.
                const auto first = [&](std::string_view shelf) {
                    const auto cell = std::ranges::find_if(
                        cells, [&](const Ref<GameObject>& c) { return c->ParentObject()->Name() == shelf; });
                    return cell == cells.end() ? nullptr : *cell;
                };
                const Ref<GameObject> firstBundle = first("Bundles");
                const Ref<GameObject> firstGem = first("Gems");
                ASSERT_TRUE(firstBundle && firstGem);
                // The scroll view is reached from the gem cell upwards, so it is the one that
                // really holds the grid: it must scroll down when upright and sideways otherwise,
                // and not both ways.
                const Ref<ScrollRect> scroll = firstGem->GetComponentInParent<ScrollRect>();
                ASSERT_TRUE(scroll);
                const bool upright = shape == DeviceShape::Phone;
                EXPECT_EQ(scroll->Vertical(), upright);
                EXPECT_EQ(scroll->Horizontal(), !upright);

                const auto bounds = [](const Ref<GameObject>& object) {
                    // Screen coordinates make objects from different parents comparable. Y grows
                    // upwards here, so YMax is an object's top edge.
                    return RectUtility::ScreenBounds(*object->GetComponent<RectTransform>());
                };
                const Rect bundle = bounds(firstBundle);
                const Rect gem = bounds(firstGem);
                // Sideways, the place of the bundles is all that is left to check. The rest of the
                // loop's body describes the upright list.
                if (!upright) {
                    EXPECT_GT(bundle.x, gem.XMax()) << "the bundles beside the gem grid";
                    continue;
                }
                if (!expanded) {
                    // A row of its own at the end, as wide as the three gem packs, rather than a fourth cell alone.
                    const Rect more = bounds(Driver::Find("SmartCurrencyShowMoreView"));
                    const Rect gems = bounds(firstGem->ParentObject());
                    // The row's top may be no higher than the grid's bottom, give or take one unit
                    // for rounding.
                    EXPECT_LE(more.YMax(), gems.y + 1);
                    EXPECT_NEAR(more.width, gems.width, 2);
                }
                // Checks the left and right edges alone: the upright list scrolls down, so cells
                // may well lie beyond the screen's foot.
                for (const Ref<GameObject>& cell : cells) {
                    EXPECT_GE(bounds(cell).x, 0) << Driver::Texts(*cell);
                    EXPECT_LE(bounds(cell).XMax(), static_cast<float>(Screen::Width())) << Driver::Texts(*cell);
                }
                const Rect counters = bounds(Driver::Find("Counters"));
                // The gap between the pack and the counters, measured from both sides; the smaller
                // value is the one between the two edges that face each other.
                const float below = std::min(std::abs(counters.y - gem.YMax()), std::abs(gem.y - counters.YMax()));
                EXPECT_FALSE(gem.Overlaps(counters));
                EXPECT_LT(below, 100) << "the first gem pack right under the counters";
                // Compares distances from the counters: the bundles lie farther away than the
                // gems, so the gem grid comes first in the list.
                EXPECT_GT(std::abs(bundle.Center().y - counters.Center().y),
                          std::abs(gem.Center().y - counters.Center().y))
                    << "the bundles under the gem grid";
            }
        },
        Options());
}

// A screen on its side is short: with the web store's gift above them, the cards were cut at the strip's top and foot.
TEST_F(CurrencyShopTest, EveryCardShowsWholeOnEachShape) {
    OnEachShape(
        [&](DeviceShape) {
            WaitForStore();
            // With a gem sale, whose timer takes the strip's room too.
            constexpr int64_t kDay = 86400;
            // The sale runs from a day before to a day after the server's time, so it is active
            // however long the test takes. Configuration and level are both set before the shop
            // opens, and the gift is left in, so that gift and timer take up room together.
            const auto sale = New<GemSaleMessage>();
            sale->saleProductIds = {"in.dovo.velmoraplus.favor.10.d30"};
            sale->percentOff = 30;
            sale->startTimeUTC = TimeUtils::ServerTimeNow() - kDay;
            sale->expirationTimeUTC = TimeUtils::ServerTimeNow() + kDay;
            App::State()->userConfig->gemSale = sale;
            SetSavedLevel(GemSaleManager::kMinLevel);
            driver.Tap("Counters/Gems/Add");
            driver.WaitFor(kDialog);
            driver.Advance(1);
            // Without this check the test could pass with no timer on the screen, and so without
            // the tight case it is about.
            ASSERT_TRUE(Driver::Find("SmartCurrencyShopDialog/Sale"));
            for (const bool expanded : {false, true}) {
                SCOPED_TRACE(expanded ? "every pack" : "the short list");
                if (expanded) {
                    driver.Tap("SmartCurrencyShowMoreView");
                    driver.Advance(1);
                }
                // Compared with an empty list rather than by its size, so a failure prints each
                // flaw found.
                EXPECT_EQ(Gallery::Flaws(*Driver::Find(kDialog)), std::vector<std::string>());
            }
        },
        Options());
}

// The sale struck out $9.99 for the pack of 1,050 gems that the shop had shown at $10.99 until then: its base product's
// price, where the shop beside the web store lists a variant that stands for it.
TEST_F(CurrencyShopTest, ASalesPackStrikesOutThePriceThatTheShopShowedForItsPack) {
    // The flow has to be chosen before the shop opens, because it decides which variants are
    // listed and so which regular prices are gathered below.
    App::State()->webstore->purchaseFlow = static_cast<int32_t>(WebstoreClient::StorePurchaseFlow::TwoButtons);
    Open();
    // Regular prices by amount of gems. A sale's variant has another product id than the pack it
    // stands in for, so the amount is what links the two.
    std::map<int, std::string> regular;
    for (const Ptr<FavorPackage>& pack : View()->GetAvailableFavorPackages(false)) {
        regular[pack->RewardAmount()] = pack->PriceString();
    }
    const auto sale = New<GemSaleMessage>();
    sale->saleProductIds = {"in.dovo.velmoraplus.favor.10.5inf.d30", "in.dovo.velmoraplus.favor.20.5inf.d30",
                            "in.dovo.velmoraplus.favor.40.5inf.d30", "in.dovo.velmoraplus.favor.80.5inf.d30"};
    sale->percentOff = 30;
    sale->startTimeUTC = TimeUtils::ServerTimeNow() - 60;
    sale->expirationTimeUTC = TimeUtils::ServerTimeNow() + 86400;
    // The dialog stays open while the sale begins: the next call for the packs works out its list
    // anew and already contains the discounted ones.
    App::State()->userConfig->gemSale = sale;
    SetSavedLevel(GemSaleManager::kMinLevel);
    int onSale = 0;
    for (const Ptr<FavorPackage>& pack : View()->GetAvailableFavorPackages(false)) {
        // Packs without a discount have no struck-out price to compare.
        if (pack->Discount() == 0) {
            continue;
        }
        ++onSale;
        // Stops here on an unknown amount; the map's operator[] below would otherwise add an empty
        // price and compare with that.
        ASSERT_TRUE(regular.contains(pack->RewardAmount())) << pack->ProductId();
        EXPECT_EQ(pack->BaseFavorPackage()->PriceString(), regular[pack->RewardAmount()]) << pack->ProductId();
    }
    // Four products were put on sale. Without this count the loop would pass just as well if none
    // of them showed up.
    EXPECT_EQ(onSale, 4);
}

// The store writes its prices for its account's language, as a German reads them: "0,99 $", not "$0.99".
TEST_F(CurrencyShopTest, AGermanPlayerReadsThePricesAsGermanWritesThem) {
    LaunchOptions options = Options();
    options.locale = "de_DE";
    // The game is launched again with the German locale, so the store has to be waited for a
    // second time before the shop can list its packs.
    Launch(options);
    WaitForStore();
    WithoutGift();
    driver.Tap("Counters/Gems/Add");
    driver.WaitFor(kDialog);
    driver.Advance(1);
    const std::vector<std::string> cells = Cells();
    ASSERT_GT(cells.size(), kFirstGemCell);
    // The character between the amount and the sign is a no-break space; an ordinary space would
    // not match. The cell also holds the amount of gems, hence the search for a part.
    EXPECT_THAT(cells[kFirstGemCell], testing::HasSubstr("0,99\u00A0$"));
}

TEST_F(CurrencyShopTest, TheShortListKeepsToTheSuggestedPrice) {
    Open();
    const Ref<GameObject> strip = Driver::Find("Carousel");
    ASSERT_TRUE(strip && strip->ActiveInHierarchy()) << "the web store's gift shows in its strip";
    // With the strip showing, one gem pack is left room: the one at the suggested tier, or the nearest below.
    for (const auto& [tier, bundles, gems, gemsBesideGift] :
         {std::tuple{0, std::vector<int>{1599, 3199}, std::vector<int>{99, 499, 999}, std::vector<int>{99}},
          {1, std::vector<int>{1599, 3199}, std::vector<int>{99, 499, 999}, std::vector<int>{99}},
          {5, std::vector<int>{1599, 3199}, std::vector<int>{499, 999, 2099}, std::vector<int>{499}},
          {99, std::vector<int>{5999, 9999}, std::vector<int>{2099, 4199, 8499}, std::vector<int>{8499}}}) {
        // Tier 5 leads to the pack at 499 cents, and the short list runs on from there to 999 and
        // 2099. Tier 99 falls back to 8499, the nearest below, which then ends the list since
        // nothing dearer follows. Tier 0 has nothing below it and starts at the cheapest, 99.
        SuggestPriceTier(tier);
        EXPECT_EQ(Prices(View()->GetAvailableBundlePacks(true)), bundles) << "tier " << tier;
        // The strip's state is looked at when the packs are asked for, so switching it on and off
        // is enough to compare both lists without opening the shop again.
        strip->SetActive(true);
        EXPECT_EQ(Prices(View()->GetAvailableFavorPackages(true)), gemsBesideGift) << "tier " << tier;
        strip->SetActive(false);
        EXPECT_EQ(Prices(View()->GetAvailableFavorPackages(true)), gems) << "tier " << tier;
    }
}

// Without a browser the launch no longer offered the web store's gift, but the shop still did, and its Claim could
// only answer "Please try again later".
TEST_F(CurrencyShopTest, WithNoBrowserTheShopOffersNoWebGiftWhoseClaimCouldOnlyFail) {
    // The run with a browser comes second, so the fault is switched off again when the test ends.
    // It also shows that the gift does appear once its Claim can work.
    for (const bool browser : {false, true}) {
        SCOPED_TRACE(browser ? "a browser" : "no browser");
        PlatformFaults::Set(PlatformFault::DeviceActions, !browser);
        // A new controller for each run, with none of the caller's actions set.
        New<CurrencyShopViewController>()->Present();
        driver.WaitFor(kDialog);
        driver.Advance(1);
        EXPECT_EQ(Driver::Shown("WebstoreFreeGiftRow"), browser);
        EXPECT_EQ(Driver::Shown("Carousel"), browser) << "the gift's strip holds nothing else";
        // The dialog must be gone before the next run, or waiting for it there would find the old
        // one.
        driver.Back();
        driver.WaitGone(kDialog);
    }
}

TEST_F(CurrencyShopTest, WithTheWebStoresOwnButtonsACellOffersBothStoresAndItsWebButtonOpensTheCheckout) {
    App::State()->webstore->purchaseFlow = static_cast<int32_t>(WebstoreClient::StorePurchaseFlow::TwoButtons);
    Open();
    // One cell of each kind: the first bundle and the first gem pack.
    for (const size_t index : {size_t{0}, kFirstGemCell}) {
        const Ref<Transform> cell = View()->Cells().at(index)->GetTransform();
        EXPECT_TRUE(cell->Find("Buttons/Buy")->GetGameObject()->ActiveSelf()) << index;
        EXPECT_TRUE(cell->Find("Buttons/WebBuy")->GetGameObject()->ActiveSelf()) << index;
    }
    const Ref<GameObject> web =
        View()->Cells().at(kFirstGemCell)->GetTransform()->Find("Buttons/WebBuy")->GetGameObject();
    driver.TapAt(Driver::ScreenCentre(*web));
    driver.WaitUntil([] { return PlatformLogText().find("/webshop/checkout") != std::string::npos; },
                     "the web store's checkout page");
}

TEST_F(CurrencyShopTest, ABoughtGemPackIsCreditedOnceAndTheShopClosesBeforeTheSuccessAction) {
    Open();
    const int gems = UserWallet().Gems();
    BuyFirstGemPack("Buy");
    driver.WaitFor("GemsPurchasedDialog");
    // The gems are in the wallet while the thanks are still showing; they do not wait for the
    // player's tap.
    EXPECT_EQ(UserWallet().Gems(), gems + 100);
    EXPECT_EQ(heard, "") << "nothing until the player has seen the thanks";
    driver.Tap("GemsPurchasedDialog/Positive");
    driver.WaitGone(kDialog);
    // The cancel action runs whenever the shop closes, even after a purchase, and before the
    // success action. A caller must not read it as "nothing was bought".
    EXPECT_EQ(heard, "cancel close success ");
    // Checked again after closing, where a second credit of the same purchase would show as 200
    // more instead of 100.
    EXPECT_EQ(UserWallet().Gems(), gems + 100);
    EXPECT_EQ(UserPurchases().PurchaseCount(), 1);
}

TEST_F(CurrencyShopTest, ACancelOrAFailureLeavesTheShopOpenAndTellsTheCaller) {
    Open();
    BuyFirstGemPack("Cancel");
    EXPECT_EQ(heard, "cancel ");
    EXPECT_TRUE(Driver::Find(kDialog));

    // Forgets the first part's "cancel ", so the next check sees what the failed purchase alone
    // adds.
    heard.clear();
    PlatformFaults::Set(PlatformFault::BillingPurchase);
    // Taps the button directly instead of using BuyFirstGemPack, which would wait for the sandbox
    // sheet; here the error message is what appears.
    TapBuy(kFirstGemCell);
    driver.WaitFor("MessageDialog");
    // The fault is lifted as soon as the message shows, since the failure has happened by then.
    PlatformFaults::Set(PlatformFault::BillingPurchase, false);
    EXPECT_EQ(Driver::Texts("MessageDialog/Panel/Message"), "The purchase did not go through. Please try again later.");
    driver.Tap("MessageDialog/Positive");
    driver.Advance(1);
    EXPECT_EQ(heard, "error ");
    EXPECT_TRUE(Driver::Find(kDialog));
    EXPECT_EQ(UserPurchases().PurchaseCount(), 0);
}

TEST_F(CurrencyShopTest, TheBackKeyClosesTheShopWithTheCancelAndCloseActions) {
    Open();
    driver.Back();
    driver.WaitGone(kDialog);
    // Leaving without buying gives the same first two words as a purchase does; the missing
    // "success " is what sets it apart.
    EXPECT_EQ(heard, "cancel close ");
}

TEST_F(CurrencyShopTest, ABundlePackIsBoughtThroughTheSandboxAndThanked) {
    Open();
    // Taken before the purchase, because the view goes away with the dialog. The front of the
    // short list is the bundle in cell 0, the one tapped next.
    const Ptr<BundlePackStoreProduct> first = View()->GetAvailableBundlePacks(true).front();
    TapBuy(0);
    driver.WaitFor(kSheet);
    driver.Advance(1);
    driver.Tap(Concat(kSheet, "/Buy"));
    driver.WaitFor("SmartCurrencyBundlePackPurchasedDialog");
    // The purchase is recorded before the player taps Collect.
    EXPECT_EQ(UserPurchases().ProductIdPurchasedCount(first->ProductId()), 1);
    driver.Tap("Collect");
    driver.WaitGone(kDialog);
    EXPECT_EQ(heard, "cancel close success ");
}

TEST_F(CurrencyShopTest, ADiscountedBundleStrikesThroughItsBasePrice) {
    Open();
    for (const auto& [id, texts] :
         {std::pair{"in.dovo.velmoraplus.smartshoppack.7.d30",
                    "Insider Bundle | 400 | ∞ 1h | x1 | x1 | x1 | x1 | $6.99 | $4.99 | 29% off"},
          {"in.dovo.velmoraplus.smartshoppack.7", "Insider Bundle | 400 | ∞ 1h | x1 | x1 | x1 | x1 | $6.99"}}) {
        const Ptr<StoreProduct> product = App::Store().GetProduct(id);
        ASSERT_TRUE(product) << id;
        // The cell is built straight from the product, so the discounted variant can be shown
        // without a running sale. Its badge comes from the two prices: 4.99 is 28.6 % below 6.99,
        // written as 29% off. The plain product has one price and no badge.
        const Ref<GameObject> cell = SmartCurrencyBundlePackView::Create(
            Driver::Find(kDialog), New<BundlePackStoreProduct>(product, nullptr), shop);
        EXPECT_EQ(Driver::Texts(*cell), texts) << id;
    }
}

// During a sale the shop strikes out the price that it listed the pack at, which beside the web store is the price of
// the variant that stands for the base product, not the base product's own: the badge reads what those two prices make.
TEST_F(CurrencyShopTest, ASalesBundleSaysTheDiscountThatItsTwoPricesMake) {
    App::State()->webstore->purchaseFlow = static_cast<int32_t>(WebstoreClient::StorePurchaseFlow::Intercept);
    Open();
    const std::string elite = "in.dovo.velmoraplus.smartshoppack.16.5inf.d30";
    const auto sale = New<GemSaleMessage>();
    // A single bundle on sale, with a percentage that differs on purpose from what the badge must
    // say.
    sale->saleProductIds = {elite};
    sale->percentOff = 30;
    sale->startTimeUTC = TimeUtils::ServerTimeNow() - 60;
    sale->expirationTimeUTC = TimeUtils::ServerTimeNow() + 86400;
    App::State()->userConfig->gemSale = sale;
    SetSavedLevel(GemSaleManager::kMinLevel);
    const std::vector<Ptr<BundlePackStoreProduct>> packs = View()->GetAvailableBundlePacks(false);
    // Searches by product id, since the bundle's place in the full list is not fixed by this test.
    const auto onSale = std::ranges::find(packs, elite, &BundlePackStoreProduct::ProductId);
    ASSERT_NE(onSale, packs.end());
    const Ref<GameObject> cell = SmartCurrencyBundlePackView::Create(Driver::Find(kDialog), *onSale, shop);
    const std::string texts = Driver::Texts(*cell);
    // Skips the name and the contents: the search finds the separator before the first price, and
    // adding 3 lands on its dollar sign. 10.99 is 38.9 % below 17.99, so the badge reads 39, not
    // the sale's own 30.
    EXPECT_EQ(texts.substr(texts.find(" | $") + 3), "$17.99 | $10.99 | 39% off");
}

// The time that a pack's boosts last without limit stands in a narrow cell beside them: where the hour's word is long,
// as in Japanese, it goes under the mark rather than shrinking to half its size.
TEST_F(CurrencyShopTest, ThePacksUnlimitedTimeReadsAtNearlyItsSizeInEveryLanguage) {
    Open();
    const Ptr<StoreProduct> product = App::Store().GetProduct("in.dovo.velmoraplus.smartshoppack.7");
    ASSERT_TRUE(product);
    for (const Language& language : kLanguages) {
        // The language is set before the cell is created, so the cell's texts are made in it.
        UserSettings().SetLanguageCode(std::string(language.code));
        const Ref<GameObject> cell = SmartCurrencyBundlePackView::Create(
            Driver::Find(kDialog), New<BundlePackStoreProduct>(product, nullptr), shop);
        driver.Advance(0.5);
        Text& time = *cell->GetTransform()->Find("Unlimited/List/Time")->GetComponent<Text>();
        EXPECT_TRUE(time.FitsBox()) << language.code << ": " << time.GetText();
        // The text may shrink to fit its box, but to no less than four fifths of its largest size:
        // with a largest size of 30, anything under 24 fails. FitsBox alone would accept tiny
        // letters.
        EXPECT_GE(time.GetLayout().FontSize(), 0.8f * time.Style().LargestFontSize())
            << language.code << ": " << time.GetText();
        // Removed at once, or a cell for each language would pile up in the open dialog.
        Destroy(cell);
    }
}

TEST_F(CurrencyShopTest, TheWebStoresOwnPackShowsInTheShopAndInItsPopupThePriceAndTheGemsThatTheWebStoreCharges) {
    App::State()->webstore->purchaseFlow = static_cast<int32_t>(WebstoreClient::StorePurchaseFlow::TwoButtons);
    // The payer flag and the level are set before the manager is asked, and the assertion below
    // confirms that it then has a pack to give.
    SetSavedFlag(UserFlags::Payer, true);
    DebugLevels::SetLevel(60);
    const Ptr<BundlePackMessage> pack = BundlePackManager::Instance().GetWebstoreExclusiveBundlePack();
    ASSERT_TRUE(pack);
    Open();
    // Kept as text, because the shop is closed before the popup opens. The web store's pack takes
    // the first cell.
    const std::string card = Cells().at(0);
    driver.Tap(Concat(kDialog, "/Close"));
    driver.WaitGone(kDialog);
    New<BundlePackViewController>(pack)->Present();
    // The popup goes by another name for accounts on the new puzzle engine and economy, and its
    // buttons are found below that name.
    const std::string dialog =
        UserAccount().IsNewPuzzleEngineAndEconomy() ? "BundlePackDialog_arctic" : "BundlePackDialog";
    const Ref<GameObject> popup = driver.WaitFor(dialog);
    driver.Advance(1);
    const std::string offer = Driver::Texts(*popup);
    EXPECT_FALSE(Driver::Find("Timing/Timer")) << "an offer without an end shows no clock";
    EXPECT_TRUE(Driver::Find("Timing/InPlaceOfTimer"));

    const int gems = UserWallet().Gems();
    driver.Tap(Concat(dialog, "/Prices/Buy"));
    const int cents = PayOnTheCheckoutPage();
    // The cents are padded to two digits: 1005 becomes "$10.05", not "$10.5".
    const std::string charged = Format("${0}.{1:D2}", cents / 100, cents % 100);
    driver.WaitUntil([&] { return UserWallet().Gems() > gems; }, "the pack's gems");
    // The amount is measured in the wallet rather than read from the pack's message, so card and
    // popup are held to what the player really received.
    const int credited = UserWallet().Gems() - gems;

    for (const std::string& shown : {card, offer}) {
        SCOPED_TRACE(shown);
        EXPECT_THAT(shown, testing::HasSubstr(charged));
        EXPECT_THAT(shown, testing::HasSubstr(Localize("BUNDLE:PERCENT_OFF", pack->discount)));
        // The number must stand alone, with no digit or comma on either side. For 400 credited
        // gems, "1,400" or "4000" in the text does not count as a match.
        EXPECT_THAT(shown,
                    testing::ContainsRegex(Concat(
                        "(^|[^0-9,])", LocalizationManager::Instance().GetStringForNumber(credited), "([^0-9,]|$)")));
    }
}

// Beside the platform's button, which gives the gems written above both, the web store's names the gems that it
// credits, its bonus included: a gem pack and a bundle, each bought there.
TEST_F(CurrencyShopTest, TheWebStoresButtonBesideThePlatformsNamesTheGemsThatItCredits) {
    App::State()->webstore->purchaseFlow = static_cast<int32_t>(WebstoreClient::StorePurchaseFlow::TwoButtons);
    WithoutGift();
    for (const char* name : {"gem pack", "bundle"}) {
        SCOPED_TRACE(name);
        // The same controller is presented once for each purchase, so the shop of the first has to
        // be closed before the second begins.
        Open();
        const auto& cells = View()->Cells();
        // Looks for a cell of the wanted kind whose web button shows its own amount of gems. Cells
        // without that label have nothing to compare.
        const auto cell = std::ranges::find_if(cells, [&](const Ref<GameObject>& candidate) {
            const bool bundle = candidate->GetComponent<SmartCurrencyBundlePackView>() != nullptr;
            const Ref<Transform> web = candidate->GetTransform()->Find("Buttons/WebBuy/WebGems");
            return bundle == (std::string_view(name) == "bundle") && web && web->GetGameObject()->ActiveInHierarchy();
        });
        ASSERT_NE(cell, cells.end()) << "a cell whose web store button gives more gems";
        const std::string promised =
            Driver::Texts(*(*cell)->GetTransform()->Find("Buttons/WebBuy/WebGems")->GetGameObject());
        EXPECT_NE(promised, Driver::Texts(*(*cell)->GetTransform()->Find("Gems")->GetGameObject()))
            << "the platform's amount stays above both buttons";

        // Read anew for each purchase, so the difference below is this one's credit and not the
        // sum of both.
        const int gems = UserWallet().Gems();
        driver.TapAt(Driver::ScreenCentre(*(*cell)->GetTransform()->Find("Buttons/WebBuy")->GetGameObject()));
        PayOnTheCheckoutPage();
        driver.WaitUntil([&] { return UserWallet().Gems() > gems; }, "the gems");
        EXPECT_EQ(promised, LocalizationManager::Instance().GetStringForNumber(UserWallet().Gems() - gems));
        // The thanks and the shop make way for the next purchase.
        for (int view = 0; view < 4 && (ViewPresentationManager::Instance().IsPresenting() || Driver::Find(kDialog));
             ++view) {
            // Goes back one view at a time. The limit of four keeps a view that ignores the back
            // key from holding the test forever.
            driver.Back();
            driver.Advance(1);
        }
    }
}

TEST_F(CurrencyShopTest, TheFreeGiftPopupClosesOnItsButtonAndOnTheBackKey) {
    // Two ways out of the same popup, each tried on a popup of its own.
    for (const bool back : {false, true}) {
        SmartCurrencyWebFreeGiftDialog::Present();
        driver.WaitFor("SmartCurrencyWebFreeGiftROWPopup");
        driver.Advance(1);
        back ? driver.Back() : driver.Tap("SmartCurrencyWebFreeGiftROWPopup/Claim");
        driver.WaitGone("SmartCurrencyWebFreeGiftROWPopup");
    }
}

/// Out of moves with too few gems for more, the lose dialog's purchase goes through the shop.
class CurrencyShopLevelTest : public CurrencyShopTest {
protected:
    // Starts at home and ends with the shop open above the lose dialog. The number of gems has to
    // be below the price of more moves, or Buy would have no need of the shop.
    void RunOutOfMovesWith(int gems) {
        driver.Tap("PlayLevel");
        driver.Tap("LevelStartDialogLandscape/Play");
        puzzle.WaitForLevelStart();
        puzzle.Settle();
        // Set once the level has started and settled, just before the moves run out.
        UserWallet().DebugSetGems(gems);
        // Leaves exactly one move whatever the level began with: with 20 left it adds -19.
        LevelMoves::OfLevel().AddMovesToGame(1 - LevelMoves::OfLevel().MovesLeft());
        // The bot spends that last move, which brings up the lose dialog.
        puzzle.PlayBot();
        driver.WaitFor("LevelLoseUpsellDialog");
        driver.Tap("LevelLoseUpsellDialog/Buy");
        driver.WaitFor(kDialog);
        driver.Advance(1);
    }

    // Works through the fixture's own driver. The base class is constructed first, so the driver
    // exists by the time it is handed over.
    PuzzleDriver puzzle{driver};
};

TEST_F(CurrencyShopLevelTest, TheMovesAreBoughtOnceTheShopHasSoldTheGems) {
    RunOutOfMovesWith(10);
    BuyFirstGemPack("Buy");
    driver.WaitFor("GemsPurchasedDialog");
    driver.Tap("GemsPurchasedDialog/Positive");
    driver.WaitGone(kDialog);
    // Nothing taps the lose dialog's Buy a second time: once the gems have arrived, the purchase
    // of the moves goes on by itself.
    driver.WaitGone("LevelLoseUpsellDialog");
    EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(), 5);
    // 10 at the start, 100 from the pack and 90 paid for the five moves leave 20.
    EXPECT_EQ(UserWallet().Gems(), 10 + 100 - 90);
}

TEST_F(CurrencyShopLevelTest, ClosingTheShopBringsTheOfferBackWithNothingSpent) {
    RunOutOfMovesWith(10);
    driver.Back();
    driver.WaitGone(kDialog);
    driver.Advance(1);
    // The offer has to be there again, with its button, or the player would be stuck on a board
    // without moves.
    EXPECT_TRUE(Driver::Find("LevelLoseUpsellDialog/Buy"));
    EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(), 0);
    EXPECT_EQ(UserWallet().Gems(), 10);
}

TEST_F(CurrencyShopLevelTest, AShopThatCameOverTheBoardByItselfLeavesTheLevelPlayingOnceClosed) {
    DebugLevels::SetLevel(5);
    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/Play");
    puzzle.WaitForLevelStart();
    puzzle.Settle();
    // Presents the shop directly over the running level, with no lose dialog in between, so the
    // pause seen next comes with the shop itself.
    Open();
    EXPECT_EQ(GameFlow::OfLevel().FlowState(), GameFlowState::Paused);
    driver.Back();
    driver.WaitGone(kDialog);
    driver.Advance(1);
    // Closing must undo the pause, and the tap on the pause button then shows that the board takes
    // input again.
    EXPECT_EQ(GameFlow::OfLevel().FlowState(), GameFlowState::Playing);
    driver.Tap("PauseButton");
    EXPECT_TRUE(driver.WaitFor("LevelPauseDialog")) << "the pause button works again";
}

/// Without a backend the shop never gets its products.
class CurrencyShopOfflineTest : public GameFixture {};

TEST_F(CurrencyShopOfflineTest, AShopThatCannotLoadWaitsTenSecondsThenSaysSoAndRunsTheErrorAndCloseActions) {
    // Confirms the premise: if the shop were ready, it would open at once and the waiting would go
    // untested.
    ASSERT_FALSE(CurrencyShopViewController::IsReadyToShowShopDialog());
    // Declared before the controller, so it outlives the controller's actions, which refer to it.
    std::string heard;
    const auto shop = New<CurrencyShopViewController>();
    shop->PostPurchaseErrorAction = [&heard] { heard += "error "; };
    shop->CloseAction = [&heard] { heard += "close "; };
    shop->Present();
    driver.Advance(1);
    EXPECT_TRUE(Driver::Find("ProcessingViewDialog"));
    // The constant counts attempts and is passed here as a length of time, so the test relies on
    // one attempt per second.
    driver.Advance(CurrencyShopViewController::kReadyAttempts);
    driver.WaitFor("MessageDialog");
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog"));
    EXPECT_EQ(Driver::Texts("MessageDialog/Panel/Message"),
              "This offer cannot be bought right now. Please try again later.");
    // Neither action runs while the message is still up; both wait until the player has dismissed
    // it.
    EXPECT_EQ(heard, "");
    driver.Tap("MessageDialog/Positive");
    driver.Advance(1);
    // No cancel action is set in this test, so the string speaks for the error and close actions
    // alone: error first, then close.
    EXPECT_EQ(heard, "error close ") << "a caller that hid itself for the shop comes back";
    EXPECT_FALSE(Driver::Find(kDialog));
}

} // namespace
} // namespace velmora::test
