/*
 * Checks how products turn a catalogue row and a store's price data into prices, amounts and base
 * products. Small builders make a product around one input, such as a price text or a bonus, and
 * leave the rest fixed. Most tests ask the new product directly; the search for a discounted
 * product's base also needs the store manager filled with its fake products first.
 */
#include "config/game/AppConfig.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/user/PlayerBalances.h"
#include "services/billing/GoogleIABSkuInfo.h"
#include "store/FavorPackage.h"
#include "store/StoreManager.h"
#include "store/StoreManagerWeb.h"
#include "support/ServiceFixture.h"

namespace velmora {
namespace {

// The amount is fixed at 100, so the bonus cases below read as percentages.
StoreProductMessage Row(int priceTier, int discount, StoreProductFlags flags = StoreProductFlags::None) {
    return {.productId = "in.dovo.velmoraplus.test",
            .productType = StoreProductType::FavorPackage,
            .amount = 100,
            .priceTier = priceTier,
            .discount = discount,
            .productFlags = int(flags)};
}

// With the micros left at 0, the number has to come from the price text.
Ptr<Product> Priced(std::string price, int64_t micros = 0) {
    GoogleIABSkuInfo sku{.Price = std::move(price), .ProductId = "in.dovo.velmoraplus.test"};
    sku.PriceAmountMicros = micros;
    return New<Product>(Row(5, 0), sku);
}

// The pair holds a factor and then a flat number of gems to add. Without it the entry's bonus
// stays null.
Ptr<WebProduct> WebPriced(int cents, std::optional<std::pair<float, int>> bonus = {}) {
    WebstoreProductMessage entry;
    entry.id = "in.dovo.velmoraplus.test_web";
    entry.price = New<WebstorePriceMessage>();
    entry.price->amount = cents;
    entry.price->currency = "USD";
    if (bonus) {
        entry.bonus = New<WebstoreBonusMessage>();
        entry.bonus->bonusPercent = bonus->first;
        entry.bonus->bonusAmount = bonus->second;
    }
    return New<WebProduct>(Row(5, 0), entry);
}

using StoreProductTest = test::ServiceFixture;

TEST_F(StoreProductTest, TheNumericPriceComesFromTheMicrosElseFromTheDigitsOfTheText) {
    // Micros win over the text: 4'990'000 is 4.99 even beside "whatever". A lone comma is read as
    // the decimal sign, while a text with both separators gives 0, as one without digits does.
    const std::tuple<std::string, int64_t, float> cases[] = {
        {"whatever", 4'990'000, 4.99f}, {"4,99 €", 0, 4.99f}, {"$4.99", 0, 4.99f},
        {"$1,234.56", 0, 0.0f},         {"", 0, 0.0f},        {"free", 0, 0.0f}};
    for (const auto& [text, micros, price] : cases) {
        EXPECT_FLOAT_EQ(Priced(text, micros)->NumericPrice(), price) << text;
    }
}

TEST_F(StoreProductTest, APackagesPriceInCentsIsItsNumericPrice) {
    // A float holds 4.99 only approximately, so cutting off the product with 100 could give 498;
    // the exact 499 is expected.
    EXPECT_EQ(FavorPackage(Priced("$4.99"), nullptr).Price(), 499) << "the platform's price text has its currency sign";
    EXPECT_EQ(FavorPackage(Priced("whatever", 2'990'000), nullptr).Price(), 299);
    EXPECT_EQ(FavorPackage(WebPriced(1999), nullptr).Price(), 1999);
}

TEST_F(StoreProductTest, AWebPriceIsTheExactDecimalAndTheBonusIsAppliedToTheAmount) {
    EXPECT_EQ(WebPriced(1999)->Price, "19.99");
    // Trailing zeros are dropped: 500 cents read "5" and 450 read "4.5".
    EXPECT_EQ(WebPriced(500)->Price, "5");
    EXPECT_EQ(WebPriced(450)->Price, "4.5");
    EXPECT_EQ(WebPriced(1999)->FormattedPrice, "$19.99");

    // The row's 100 gems times 1.1 plus 5 make 115. A flat -3 does not take the amount below 100.
    // A huge finite factor stops at kMaxBalance, while NaN and infinity count as no factor, so
    // infinity with 5 gives 105.
    const std::tuple<std::optional<std::pair<float, int>>, int, bool> cases[] = {
        {std::nullopt, 100, false},
        {std::pair(1.1f, 5), 115, true},
        {std::pair(1.0f, -3), 100, false},
        {std::pair(1.25f, 0), 125, true},
        // What a hostile catalogue may say.
        {std::pair(1e30f, 0), kMaxBalance, true},
        {std::pair(1.0f, INT32_MAX), kMaxBalance, true},
        {std::pair(NAN, 0), 100, false},
        {std::pair(INFINITY, 5), 105, true}};
    for (const auto& [bonus, amount, hasBonus] : cases) {
        const Ptr<WebProduct> product = WebPriced(499, bonus);
        EXPECT_EQ(product->Amount(), amount);
        EXPECT_EQ(product->HasBonusAmount(), hasBonus);
    }
}

TEST_F(StoreProductTest, EveryVariantOfAnIdFindsTheOneWebProduct) {
    // A known ending is replaced by `_web`, and an id without one gets it added.
    for (const char* id : {"a.favor.20", "a.favor.20_arctic", "a.favor.20_web", "a.favor.20_nge", "a.favor.20_candy"}) {
        EXPECT_EQ(StoreManagerWeb::SanitizedProductId(id), "a.favor.20_web") << id;
    }
    // A blank id comes back unchanged, without the ending.
    EXPECT_EQ(StoreManagerWeb::SanitizedProductId("  "), "  ");
}

TEST_F(StoreProductTest, ADiscountedProductFindsItsBaseByIdElseByTier) {
    StoreManager& store = StoreManager::Instance();
    // Must run before the lookups, which search the products it sets up.
    store.SetupFakeProducts();
    const Ptr<Product> discounted = store.GetProduct("in.dovo.velmoraplus.smartshoppack.7.d30");
    ASSERT_TRUE(discounted);
    EXPECT_EQ(discounted->BaseProduct()->ProductId, "in.dovo.velmoraplus.smartshoppack.7");
    EXPECT_EQ(discounted->PriceString(), "$4.99");
    const Ptr<Product> full = store.GetProduct("in.dovo.velmoraplus.smartshoppack.7");
    // A product that is not discounted is its own base, the same object and not a copy.
    EXPECT_EQ(full->BaseProduct(), full);

    // 7 at 30 percent off was 10; nothing costs 12.
    const Ptr<Product> byTier = New<Product>(Row(7, 30), "$6.99", "USD");
    // No product has this id's base, so the price before the discount decides: 7 / (1 - 0.30) =
    // 10.
    ASSERT_TRUE(byTier->BaseProduct());
    EXPECT_EQ(byTier->BaseProduct()->PriceTier, 10);
    // 3 at 99 percent off would have been 300, a tier that nothing is sold at, so there is no
    // base.
    EXPECT_FALSE(New<Product>(Row(3, 99), "$2.99", "USD")->BaseProduct());
    // A web product without a base stands for itself.
    WebstoreProductMessage entry;
    entry.id = "x_web";
    // The same tier and discount as the platform product just above, which got null.
    const auto web = New<WebProduct>(Row(3, 99), entry);
    EXPECT_EQ(web->BaseProduct(), web);
}

} // namespace
} // namespace velmora
