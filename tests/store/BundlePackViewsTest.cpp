/*
 * Plays through the bundle pack's screens as a player would: the offer dialog, the thank-you
 * dialogs, the icon on the home and the cell in the currency shop. The driver taps buttons and
 * lets the game run on, and the sandbox store's sheet stands between a tap on Buy and the outcome.
 * Checks read the texts on screen and the saved purchase count. The set-up makes pack 7 the
 * current offer, which the buying tests need, since a pack that is no longer on offer is refused.
 * Pending purchases are planted directly in the StoreManager.
 */
#include "store/views/BundlePackViewController.h"

#include "app/backend/WebstoreClient.h"
#include "app/localization/Languages.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerSettings.h"
#include "driver/Gallery.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Text.h"
#include "messages/store/BundlePackMessages.h"
#include "messages/user/UserFlags.h"
#include "store/BundlePackStoreProduct.h"
#include "store/CurrencyShopViewController.h"
#include "store/LoggedInFixture.h"
#include "store/ScriptedProducts.h"
#include "store/StoreManager.h"
#include "store/StoreManagerCombined.h"
#include "store/bundles/BundlePackManager.h"
#include "store/views/BundlePackPurchasedViewController.h"
#include "store/views/CurrencyBundlePackView.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// The new engine's form of the dialog, which a new player gets.
constexpr char kPackDialog[] = "BundlePackDialog_arctic";
constexpr char kSheet[] = "SandboxPurchaseSheet";

class BundlePackViewsTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(19);
        pack = App::Config().GetBundlePack(7);
        // Buying is allowed while the pack is the manager's current one, so the set-up stops here
        // if another or none is offered.
        ASSERT_EQ(BundlePackManager::Instance().GetCurrentBundlePack(), pack);
        // The home's own popup of the offer would open it once more.
        BundlePackManager::Instance().SetLastPopupTime(static_cast<int>(Clock::UnixSeconds()));
    }

    // Presents the dialog and lets the game run on, which also gives an unsold pack the time to
    // show that nothing opens.
    void Open(const Ptr<BundlePackMessage>& shown) {
        New<BundlePackViewController>(shown)->Present();
        driver.Advance(1);
    }

    /// Waits for the sandbox store's sheet to settle, and presses one of its buttons.
    void Answer(std::string_view button) {
        // The sheet comes up some time after the tap on Buy, so its buttons cannot be pressed
        // straight away.
        driver.WaitFor(kSheet);
        driver.Advance(1);
        driver.Tap(Concat(kSheet, "/", button));
    }

    Ptr<BundlePackMessage> pack;
};

TEST_F(BundlePackViewsTest, TheDialogShowsThePacksContentsPricesAndTimer) {
    Open(pack);
    ASSERT_TRUE(Driver::Find(kPackDialog));
    EXPECT_EQ(Driver::Texts("BundlePackDialog_arctic/Panel/Header"), "Special Offer");
    EXPECT_EQ(Driver::Texts("Contents/Top/Gems"), "200 gems");
    EXPECT_EQ(Driver::Texts("Contents/Top/Unlimited"), "1h") << "one heading for the three boosts without limit";
    EXPECT_EQ(Driver::Texts("Contents/Boosts"), "x1 | x1 | x1 | x1");
    EXPECT_EQ(Driver::Texts("Timing"), "Ends in 3d 0h 0m");
    EXPECT_EQ(Driver::Texts("Sale"), "90% off");
    // Both prices are compared with the store's own products and not with fixed texts; the former
    // price is that of the base product.
    const Ptr<StoreProduct> product = App::Store().GetProduct(pack->productId);
    EXPECT_EQ(Driver::Texts("Prices/Buy"), product->PriceString());
    EXPECT_EQ(Driver::Texts("Prices/Was"), product->BaseProduct()->PriceString());
}

TEST_F(BundlePackViewsTest, APackThatTheStoreDoesNotSellOpensNothingAndHoldsNoOneBack) {
    const Ptr<BundlePackMessage> unsold = App::Config().GetBundlePack(8);
    // Pack 8 is in the configuration but not in the store. If the store sold it, the rest of the
    // test would prove nothing.
    ASSERT_FALSE(App::Store().GetProduct(unsold->productId));
    Open(unsold);
    EXPECT_FALSE(Driver::Find(kPackDialog));
    Open(pack);
    EXPECT_TRUE(Driver::Find(kPackDialog)) << "the next dialog is not stuck behind it";
}

TEST_F(BundlePackViewsTest, BuyingThePackThanksThePlayerAndClosesTheOffer) {
    Open(pack);
    driver.Tap("Prices/Buy");
    Answer("Buy");
    driver.WaitFor("SmartCurrencyBundlePackPurchasedDialog");
    // The offer goes away while the thanks are still up, before Collect is tapped.
    driver.WaitGone(kPackDialog);
    EXPECT_EQ(Driver::Texts("SmartCurrencyBundlePackPurchasedDialog/Name"), "Special Offer");
    EXPECT_EQ(UserPurchases().ProductIdPurchasedCount(pack->productId), 1);
    driver.Tap("Collect");
    driver.WaitGone("SmartCurrencyBundlePackPurchasedDialog");
}

TEST_F(BundlePackViewsTest, CancellingThePurchaseClosesTheOffer) {
    Open(pack);
    driver.Tap("Prices/Buy");
    Answer("Cancel");
    driver.WaitGone(kPackDialog);
    // The player chose to cancel, so no message may follow the closed offer.
    EXPECT_FALSE(Driver::Find("MessageDialog"));
}

TEST_F(BundlePackViewsTest, APendingPurchaseIsSettledBeforeANewOneStarts) {
    Open(pack);
    // Plants a purchase of this very product that was paid for but not yet handed over.
    StoreManager::Instance().SetPendingPurchases(
        {New<GoogleIABPurchase>(GoogleIABPurchase{.ProductId = pack->productId})});
    ASSERT_TRUE(App::Store().HasPendingBundlePurchase());
    driver.Tap("Prices/Buy");
    driver.Advance(2);
    EXPECT_FALSE(Driver::Find(kSheet)) << "no second purchase";
    EXPECT_FALSE(App::Store().HasPendingBundlePurchase());
    // The count of 1 is the planted purchase being settled, as no sheet came up to make a new one.
    EXPECT_EQ(UserPurchases().ProductIdPurchasedCount(pack->productId), 1);
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog"));
}

TEST_F(BundlePackViewsTest, APackThatIsNoLongerOnOfferAnswersBuyWithTheFailure) {
    Open(pack);
    // A payer is offered no standard pack, so the offer lapses while its dialog is still open. Buy
    // must notice this before the store's sheet appears.
    SetSavedFlag(UserFlags::Payer, true);
    driver.Tap("Prices/Buy");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find(kSheet));
    EXPECT_EQ(Driver::Texts("MessageDialog/Panel/Message"),
              "This offer cannot be bought right now. Please try again later.");
}

TEST_F(BundlePackViewsTest, ALongPackGetsTheLargerThanks) {
    // Works on a deep clone, so that cutting the content down leaves the configured pack whole for
    // the third row.
    const auto shortPack = pack->DeepClone<BundlePackMessage>();
    shortPack->content.resize(3);
    // The third line is a new message with an item number that leads to no gift: three lines go in
    // and two, "x200" and "x1", are shown.
    shortPack->content[2] = New<BundlePackContentMessage>();
    shortPack->content[2]->itemId = 9999;
    // The short pack gets the small dialog unless the larger one is forced, and the full pack gets
    // the larger one unforced. The first row names std::tuple because the list's type is taken
    // from it.
    for (const auto& [shown, forced, dialog] : {std::tuple{shortPack, false, "BundlePackPurchasedDialog"},
                                                {shortPack, true, "SmartCurrencyBundlePackPurchasedDialog"},
                                                {pack, false, "SmartCurrencyBundlePackPurchasedDialog"}}) {
        bool confirmed = false;
        // The callback refers to a variable of this pass, so the dialog has to be collected and
        // gone before the pass ends.
        New<BundlePackPurchasedViewController>(shown, [&confirmed] { confirmed = true; }, forced)->Present();
        driver.WaitFor(dialog);
        if (shown == shortPack && !forced) {
            EXPECT_EQ(Driver::Texts("BundlePackPurchasedDialog/Gifts"), "x200 | x1")
                << "a line of an item that the content lacks is left out";
        }
        driver.Tap("Collect");
        driver.WaitGone(dialog);
        EXPECT_TRUE(confirmed) << dialog;
    }
}

TEST_F(BundlePackViewsTest, TheHomeShowsTheIconWithTheSaleTimerForTheStandardPackOnly) {
    // The reference is kept because the icon is later hidden and not destroyed, and is then asked
    // for its own active state.
    const Ref<GameObject> icon = driver.WaitFor("TopRightSide/BundlePackButton");
    // The offer starts as the set-up asks for it, once the room's opening story is out of the way.
    driver.Advance(1);
    // Stands for any time from 2 days 23 hours to just under 3 days, as the rest is cut off and
    // not rounded up.
    EXPECT_EQ(Driver::Texts("BundlePackButton/Button/Timer"), "2d 23h");
    EXPECT_EQ(Driver::Texts("BundlePackButton/Button/Discount"), "-90%");
    SetSavedFlag(UserFlags::Payer, true);
    driver.Advance(1);
    EXPECT_FALSE(icon->ActiveSelf());
}

// The sale, the holiday and anniversary packs that the backend may make special, the thank-you pack and the web
// store's own: each that the icon can offer shows a picture of its own in place of the template's present.
TEST_F(BundlePackViewsTest, TheHomesIconShowsThePacksOwnPicture) {
    driver.WaitFor("TopRightSide/BundlePackButton");
    driver.Advance(1);
    const Ref<Image> picture = Driver::Find("BundlePackButton/Button/Picture")->GetComponent<Image>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetSprite(), Assets::Load<Sprite>("featureArt/bundlepack/sale_pack"));
    // These pictures are loaded by the name in each pack's settings and not put on screen, so a
    // missing one is reported under its pack's number.
    for (const int id : {7, 8, 9, 11, 50, 100}) {
        const Ptr<BundlePackMessage> offered = App::Config().GetBundlePack(id);
        ASSERT_TRUE(offered) << id;
        EXPECT_TRUE(Assets::Load<Sprite>(Concat("featureArt/bundlepack/", offered->buttonImage))) << id;
    }
}

// The icon's countdown wrote days, hours and minutes, which in German ("2 T 23 h 53 min") and French ("2 j 23 h 53
// min") ran into the round ends of its pill: as the rails' other countdowns, it drops its minutes while days show.
TEST_F(BundlePackViewsTest, TheIconsCountdownReadsWithinItsPillInEveryLanguage) {
    driver.WaitFor("TopRightSide/BundlePackButton");
    driver.Advance(1);
    const Ref<GameObject> time = Driver::Find("BundlePackButton/Button/Timer/Time");
    ASSERT_TRUE(time);
    Text& label = *time->GetComponent<Text>();
    // Measured once, before the languages change: the check rests on the pill keeping its place
    // and size throughout.
    const Rect pill =
        RectUtility::ScreenBounds(*Driver::Find("BundlePackButton/Button/Timer/Pill")->GetComponent<RectTransform>());
    // The pill's ends are round: a text that reaches into them looks to run out of it.
    const float clear = pill.height / 4;
    for (const Language& language : kLanguages) {
        UserSettings().SetLanguageCode(std::string(language.code));
        // The label takes up the new language as the game runs on; measured at once, it could
        // still show the last one.
        driver.Advance(1);
        const Rect ink = Gallery::InkBounds(label);
        EXPECT_TRUE(ink.x >= pill.x + clear && ink.XMax() <= pill.XMax() - clear)
            << language.code << ": " << label.GetText() << " runs into the pill's round ends";
        // The next check reads the first line, and front() on an empty list is undefined, so an
        // empty layout ends the test here.
        ASSERT_FALSE(label.GetLayout().Lines().empty());
        // The text could also fit by shrinking until it is hard to read. It may drop to three
        // quarters of its set size at most: a label of 20 to no less than 15.
        EXPECT_GE(label.GetLayout().Lines().front().size, label.FontSize() * 0.75f)
            << language.code << ": " << label.GetText();
    }
}

TEST_F(BundlePackViewsTest, TheShopsCellShowsTheCurrentPackAndItsLastBoost) {
    const auto lives = New<BundlePackContentMessage>();
    lives->itemId = 1220;
    lives->quantity = 2;
    // Changes the configured pack in place. The cell is handed a product and not the pack, yet it
    // has to show this line, so the line is added before the cell is created.
    pack->content.push_back(lives);
    const auto shop = New<CurrencyShopViewController>();
    const Ptr<StoreProduct> product = App::Store().GetProduct(pack->productId);
    const Ref<CurrencyBundlePackView> cell =
        CurrencyBundlePackView::Create(New<BundlePackStoreProduct>(product, nullptr), shop);
    // Looks below this cell alone, which is created here and not opened through the shop's own
    // screen.
    const auto text = [&](std::string_view path) {
        return cell->GetTransform()->Find(path)->GetComponentInChildren<FontController>()->GetText();
    };
    EXPECT_EQ(text("Header"), "Special Offer");
    EXPECT_EQ(text("Contents/Gems/Amount"), "x200");
    EXPECT_EQ(text("Contents/Lives/Amount"), "6 hours") << "the two lines' time, in the item's words";
    EXPECT_EQ(text("Contents/Boost/Amount"), "x1");
    EXPECT_EQ(text("Prices/Buy"), product->PriceString());
    EXPECT_EQ(text("Prices/Was"), product->BaseProduct()->PriceString());
}

TEST_F(BundlePackViewsTest, TheShopsCellBuysOnTheChosenStoreAndTellsTheShop) {
    OpenWebstore(WebstoreClient::StorePurchaseFlow::Intercept);
    // Collects the shop's callbacks in the order they come; the blank after each word keeps a
    // second call visible.
    std::string heard;
    const auto shop = New<CurrencyShopViewController>();
    shop->PostPurchaseSuccessAction = [&heard] { heard += "success "; };
    shop->PostPurchaseCancelAction = [&heard] { heard += "cancel "; };
    const auto web = New<ScriptedWebProduct>(pack->WebProductId(), "$0.89", 0, 0, StoreProductType::Bundle);
    const auto bundle = New<BundlePackStoreProduct>(App::Store().GetProduct(pack->productId), web);
    // Without web support the cell would have no choice of stores to put to the player, and the
    // steps below would wait in vain.
    ASSERT_TRUE(bundle->SupportsWebPurchase());
    const Ref<CurrencyBundlePackView> cell = CurrencyBundlePackView::Create(bundle, shop);

    cell->OnBuyButtonPressed();
    driver.WaitFor("SmartCurrencyPurchaseMethodDialog");
    driver.Advance(1);
    driver.Tap("Methods/Webstore/Buy");
    driver.WaitFor("SmartCurrencyBundlePackPurchasedDialog");
    EXPECT_EQ(web->purchases, 1);
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog")) << "the web store shows its own";
    // The purchase is done by now, but the shop is told when the thanks are closed and not before.
    EXPECT_EQ(heard, "");
    driver.Tap("Collect");
    driver.WaitGone("SmartCurrencyBundlePackPurchasedDialog");
    EXPECT_EQ(heard, "success ");

    // The same cell is used again, so a finished purchase must not keep it from starting another.
    heard.clear();
    cell->OnBuyButtonPressed();
    driver.WaitFor("SmartCurrencyPurchaseMethodDialog");
    driver.Advance(1);
    driver.Tap("Methods/Platform/Buy");
    // The platform's way leads through the sandbox sheet, unlike the scripted web product above.
    Answer("Cancel");
    driver.Advance(1);
    EXPECT_EQ(heard, "cancel ");
    EXPECT_FALSE(Driver::Find("ProcessingViewDialog"));
    EXPECT_FALSE(Driver::Find("MessageDialog")) << "a platform cancel asks nothing";
}

TEST_F(BundlePackViewsTest, TheShopsCellSettlesAPendingPurchaseInsteadOfBuying) {
    // With no web product there is just the platform to buy from, so a press on Buy leads to the
    // check for pending purchases.
    const auto cell =
        CurrencyBundlePackView::Create(New<BundlePackStoreProduct>(App::Store().GetProduct(pack->productId), nullptr),
                                       New<CurrencyShopViewController>());
    StoreManager::Instance().SetPendingPurchases(
        {New<GoogleIABPurchase>(GoogleIABPurchase{.ProductId = pack->productId})});
    cell->OnBuyButtonPressed();
    driver.Advance(2);
    EXPECT_FALSE(Driver::Find(kSheet));
    EXPECT_FALSE(App::Store().HasPendingBundlePurchase());
    // As in the dialog's test, the one purchase counted is the planted one.
    EXPECT_EQ(UserPurchases().ProductIdPurchasedCount(pack->productId), 1);
}

} // namespace
} // namespace velmora::test
