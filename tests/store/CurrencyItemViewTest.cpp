/*
 * Checks the gem package's cell in the currency shop: what it shows, which store a press on Buy
 * turns to, and what the player and the shop are told afterwards. Scripted platform and web
 * products stand behind the cell; a test sets their outcome before the press and reads their
 * purchase counts after it. The shop's three callbacks add a word to one text, which shows both
 * which of them ran and when. Show builds a new cell each time, so changes to a product or to the
 * web store's flow come before it.
 */
#include "store/views/CurrencyItemView.h"

#include "app/backend/WebstoreClient.h"
#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "services/audio/AudioController.h"
#include "store/CurrencyShopViewController.h"
#include "store/FavorPackage.h"
#include "store/ScriptedProducts.h"
#include "store/StoreManager.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using Flow = WebstoreClient::StorePurchaseFlow;

/// The undiscounted package, as the platform's store sells it.
constexpr char kBase[] = "in.dovo.velmoraplus.favor.20";
constexpr char kPurchasedSound[] = "sound/sfx/sfx_item_purchased/sfx_item_purchased.wav";

class CurrencyItemViewTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The store's products arrive some time after the start, and several tests read the base
        // product's price without a null check.
        driver.WaitUntil([] { return StoreManager::Instance().GetProduct(kBase) != nullptr; }, "the products");
        // The platform product names its base by ID, to be looked up in the store, while the web
        // product holds its base directly.
        platform->BaseProductId = kBase;
        web->base = New<ScriptedWebProduct>("gems.base_web", "$17.99");
        shop->PostPurchaseSuccessAction = [this] { heard += "success "; };
        shop->PostPurchaseErrorAction = [this] { heard += "error "; };
        shop->PostPurchaseCancelAction = [this] { heard += "cancel "; };
    }

    // Replaces the member that Shown reads, so later checks look at the newest cell.
    Ref<CurrencyItemView> Show(const Ptr<FavorPackage>& package) {
        view = CurrencyItemView::Create(package, shop);
        return view;
    }

    /// The texts of a part of the cell, as shown; "-" for one that is hidden.
    std::string Shown(std::string_view path) const {
        const Ref<Transform> part = view->GetTransform()->Find(path);
        // ActiveInHierarchy also counts hidden parents, so a part inside a hidden group gives "-"
        // as well. An empty text therefore means a part that is shown but blank.
        if (!part || !part->GetGameObject()->ActiveInHierarchy()) {
            return "-";
        }
        return part->GetComponent<FontController>()->GetText();
    }

    /// The one message dialog on screen, by its texts; empty when there is none.
    std::string Dialog() {
        // Lets a dialog that was just asked for appear before looking. With no MessageDialog up,
        // the gems dialog is tried, and the "-" for a missing one becomes an empty text.
        driver.Advance(1);
        const char* shown = Driver::Find("MessageDialog") ? "MessageDialog" : "GemsPurchasedDialog";
        const std::string texts = Driver::Texts(shown);
        return texts == "-" ? "" : texts;
    }

    void Confirm() {
        driver.Tap("Positive");
        driver.Advance(1);
    }

    // 1,200 gems at a discount of 30. The web product adds 120 to the same amount, which makes the
    // 1,320 that the cell and the thanks show.
    Ptr<ScriptedProduct> platform = New<ScriptedProduct>("gems.d30", "$9.99", 1200, StoreProductType::FavorPackage, 30);
    Ptr<ScriptedWebProduct> web = New<ScriptedWebProduct>("gems.d30_web", "$8.99", 1200, 120);
    Ptr<CurrencyShopViewController> shop = New<CurrencyShopViewController>();
    Ref<CurrencyItemView> view;
    std::string heard;
};

TEST_F(CurrencyItemViewTest, ADiscountedPackageStrikesThroughTheBasePricesOfBothStores) {
    OpenWebstore(Flow::TwoButtons);
    Show(New<FavorPackage>(platform, web));
    EXPECT_EQ(Shown("Amounts/Gems/Amount"), "1,200");
    EXPECT_EQ(Shown("Amounts/Web/WebAmount"), "1,320");
    EXPECT_EQ(Shown("Prices/Buy/Label"), "$9.99");
    EXPECT_EQ(Shown("Prices/PlatformWas/Was"), StoreManager::Instance().GetProduct(kBase)->PriceString());
    EXPECT_EQ(Shown("Prices/Webstore/Label"), "$8.99");
    EXPECT_EQ(Shown("Prices/WebWas/Was"), "$17.99");

    // The web product still has its base, yet both former prices go: the platform product's
    // discount decides for the two of them.
    platform->Discount = 0;
    Show(New<FavorPackage>(platform, web));
    EXPECT_EQ(Shown("Prices/PlatformWas/Was"), "-") << "its own price, which is not struck through beside itself";
    EXPECT_EQ(Shown("Prices/WebWas/Was"), "-");
}

TEST_F(CurrencyItemViewTest, AStorePackageShowsItsGemsPriceAndPicture) {
    const Ptr<Product> product = StoreManager::Instance().GetProduct(kBase);
    Show(New<FavorPackage>(product, nullptr));
    EXPECT_EQ(Shown("Amounts/Gems/Amount"), LocalizationManager::Instance().GetStringForNumber(product->Amount()));
    EXPECT_EQ(Shown("Prices/Buy/Label"), product->PriceString());
    // The picture is given as a file path, but the sprite's name has neither folder nor ending. If
    // the product came with another picture, the name below would mean nothing.
    ASSERT_EQ(product->Image, "iap/icon_store_package_4.png");
    EXPECT_EQ(view->GetTransform()->Find("Picture/Image")->GetComponent<Image>()->GetSprite()->Name(),
              "icon_store_package_4");
}

TEST_F(CurrencyItemViewTest, TheBannersFollowTheProduct) {
    // Covers no banner as well as the two kinds, so a banner shown by default would be caught.
    for (const auto [banner, popular, best] : {std::tuple{StoreProductBannerType::None, false, false},
                                               {StoreProductBannerType::MostPopular, true, false},
                                               {StoreProductBannerType::BestValue, false, true}}) {
        platform->BannerType = banner;
        Show(New<FavorPackage>(platform, nullptr));
        EXPECT_EQ(view->GetTransform()->Find("Popular")->GetGameObject()->ActiveSelf(), popular) << EnumName(banner);
        EXPECT_EQ(view->GetTransform()->Find("BestValue")->GetGameObject()->ActiveSelf(), best) << EnumName(banner);
    }
}

TEST_F(CurrencyItemViewTest, WithoutWebPurchaseTheWebAmountIsEmptyAndItsButtonDoesNothing) {
    Show(New<FavorPackage>(platform, web));
    // The web store was not opened here, although the package has a web product. The label stays
    // active with no text; a hidden one would give "-".
    EXPECT_EQ(Shown("Amounts/Web/WebAmount"), "") << "the web store is not shown";
    view->OnWebstoreButtonPressed();
    EXPECT_EQ(web->purchases, 0);
    EXPECT_EQ(heard, "");
}

TEST_F(CurrencyItemViewTest, OnlyTheInterceptingWebStoreAsksWhichStoreToUse) {
    OpenWebstore(Flow::TwoButtons);
    Show(New<FavorPackage>(platform, web))->OnBuyButtonPressed();
    EXPECT_EQ(platform->purchases, 1);
    EXPECT_EQ(web->purchases, 0);
    // Closes the first purchase's thanks, so that the dialog is out of the way of the second half.
    Confirm();

    OpenWebstore(Flow::Intercept);
    Show(New<FavorPackage>(platform, web))->OnBuyButtonPressed();
    driver.WaitFor("SmartCurrencyPurchaseMethodDialog");
    // The one purchase is still the first half's.
    EXPECT_EQ(platform->purchases, 1) << "nothing is bought before the player chooses";
    driver.Tap("Methods/Webstore/Buy");
    driver.Advance(1);
    EXPECT_EQ(web->purchases, 1);
    EXPECT_FALSE(Driver::Find("SmartCurrencyPurchaseMethodDialog"));
}

TEST_F(CurrencyItemViewTest, EachOutcomeShowsItsDialogAndTellsTheShop) {
    OpenWebstore(Flow::TwoButtons);
    struct Case {
        Outcome outcome;
        bool web;
        std::string dialog;
        std::string heard;
    };
    // The web purchase's thanks count the extra 120 gems. A cancel on the platform is final and
    // shows nothing, while one on the web asks the player to check, as the payment may have gone
    // through there.
    const Case cases[] = {
        {Outcome::Success, false, "1,200 | OK | Thank you!", "success "},
        {Outcome::Success, true, "1,320 | OK | Thank you!", "success "},
        {Outcome::Error, false, "The purchase did not go through. Please try again later. | OK | Oh dear!", "error "},
        {Outcome::Cancel, false, "", "cancel "},
        {Outcome::Cancel, true,
         "If you finished paying in the web store, your items will arrive in a moment. | Got it | Check Your Purchase",
         "cancel "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Concat(EnumName(c.outcome), c.web ? " on the web" : ""));
        heard.clear();
        // Both products get the outcome, so it does not matter here which of them the button
        // reaches.
        platform->outcome = web->outcome = c.outcome;
        Show(New<FavorPackage>(platform, web));
        c.web ? view->OnWebstoreButtonPressed() : view->OnBuyButtonPressed();
        if (c.outcome == Outcome::Success) {
            // The controller refuses a sound that it has only just played, so a refusal shows that
            // the purchase played it. This is asked before Dialog() lets the game run on.
            EXPECT_FALSE(AudioController::Instance().PlaySFX(kPurchasedSound)) << "the sound has just been played";
        }
        EXPECT_EQ(Dialog(), c.dialog);
        // With a dialog up nothing may have been heard yet, and Confirm brings the callback;
        // without one the callback has already run.
        EXPECT_EQ(heard, c.dialog.empty() ? c.heard : "") << "the shop hears only once the dialog is closed";
        if (!c.dialog.empty()) {
            Confirm();
            EXPECT_EQ(heard, c.heard);
        }
    }
}

TEST_F(CurrencyItemViewTest, CancellingTheChoiceIsAPlatformCancel) {
    OpenWebstore(Flow::Intercept);
    Show(New<FavorPackage>(platform, web))->OnBuyButtonPressed();
    driver.WaitFor("SmartCurrencyPurchaseMethodDialog");
    driver.Advance(1);
    // Leaves the choice of store without picking one. Although the web store was among the
    // choices, this counts as the platform's silent cancel.
    driver.Back();
    driver.Advance(1);
    EXPECT_EQ(heard, "cancel ");
    EXPECT_EQ(Dialog(), "") << "no request to check a purchase that never began";
    EXPECT_EQ(platform->purchases + web->purchases, 0);
}

} // namespace
} // namespace velmora::test
