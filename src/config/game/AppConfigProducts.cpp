/*
 * Builds the store's product list from a table of families and looks products up by id.
 * BuildCatalogue passes each variant of Families through MakeProduct, which reads the discount,
 * base product, flags and banner out of the variant's suffix and its family. The suffixes are
 * therefore data as well as names: respelling one can change a discount, a flag or a banner.
 * FindServerProduct searches the finished list, and the order of the table decides which row a web
 * store id finds.
 */
#include "config/game/AppConfig.h"

#include "app/backend/WebstoreClient.h"
#include "config/game/TableBuilding.h"
#include "engine/core/Strings.h"
#include "messages/store/StoreProductMessage.h"

namespace velmora {

using namespace TableBuilding;

namespace {

/// One product. The last component of its suffix, as in ".d30", may state a discount.
struct Variant {
    // ProductId turns this into the product's id. DiscountOf, BaseOf, FlagsOf and BannerOf match
    // on the text itself, with dots between the components.
    std::string_view suffix;
    // Written out for each variant and not computed from the suffix or the discount:
    // smartshoppack.60 is at tier 100, and favor.80.d30 is at 55 where 30 percent off 80 would be
    // 56.
    int priceTier;
    // Becomes the product's amount. Only FavorPackage rows have more than 0 here; other rows that
    // fill standsFor write the 0 because the fields are initialised in order.
    int gems = 0;
    /// For a variant that is sold while the web store is shown, the product that it stands for.
    std::string_view standsFor = {};
};

/// The products that are one thing at different prices.
struct Family {
    // Also decides in FlagsOf whether a variant with standsFor is flagged, which happens for
    // Bundle and FavorPackage alone.
    StoreProductType type;
    // Not unique: favor.40 and favor.50 are separate families with the same name. BaseOf looks
    // within one family, so a discounted variant has to sit beside its full-price one to be linked
    // to it.
    std::string_view name;
    // Empty for the types other than Bundle and FavorPackage.
    std::string_view image;
    // A variant with standsFor has to come after the variant it names, because a search by web
    // store id takes the first row that matches.
    std::vector<Variant> variants;
};

// Builds a new table on each call. Its string views point at literals, so they stay valid after
// the table is gone.
std::vector<Family> Families() {
    using enum StoreProductType;
    // A variant reads {suffix, price tier, gems, standsFor}. For example, favor.wsinf.6 is at tier
    // 6 with 525 gems and stands for favor.5.5inf, which has the same gems at tier 5.
    return {
        {Bundle, "Bundle Pack", "iap/icon_store_bundle_01.png", {{"bundlepack.10.d90", 1}}},
        {Bundle, "Free Gift", "iap/icon_store_bundle_01.png", {{"bundlepack.wsonly.0_web", 0}}},
        {Bundle, "Webshop Exclusive", "iap/icon_store_bundle_01.png", {{"bundlepack.wsonly.10.d90", 1}}},
        {Bundle, "Thank You Pack", "iap/icon_store_bundle_01.png", {{"thankyoupack.10.d50", 5}}},
        {Bundle, "Starter Bundle", "featureArt/SmartShop/smart_shop_pack_01.png", {{"smartshoppack.2", 2}}},
        {Bundle,
         "Insider Bundle",
         "featureArt/SmartShop/smart_shop_pack_02.png",
         {{"smartshoppack.7", 7},
          {"smartshoppack.7.d30", 5},
          {"smartshoppack.7.d40", 4},
          {"smartshoppack.7.5inf", 7},
          {"smartshoppack.wsinf.8", 8, 0, "smartshoppack.7.5inf"},
          {"smartshoppack.7.5inf.d20", 6},
          {"smartshoppack.7.5inf.d30", 5},
          {"smartshoppack.7.5inf.d40", 4},
          {"smartshoppack.7.10inf", 8}}},
        {Bundle, "Silver Bundle", "featureArt/SmartShop/smart_shop_pack_02.png", {{"smartshoppack.9", 9}}},
        {Bundle,
         "Elite Bundle",
         "featureArt/SmartShop/smart_shop_pack_03.png",
         {{"smartshoppack.16", 16},
          {"smartshoppack.16.d30", 11},
          {"smartshoppack.16.d40", 10},
          {"smartshoppack.16.5inf.v2", 16},
          {"smartshoppack.wsinf.18", 18, 0, "smartshoppack.16.5inf.v2"},
          {"smartshoppack.16.5inf.d20", 13},
          {"smartshoppack.16.5inf.d30", 11},
          {"smartshoppack.16.5inf.d40", 10},
          {"smartshoppack.16.10inf", 18}}},
        {Bundle, "Gold Bundle", "featureArt/SmartShop/smart_shop_pack_03.png", {{"smartshoppack.19", 19}}},
        {Bundle,
         "Platinum Bundle",
         "featureArt/SmartShop/smart_shop_pack_04.png",
         {{"smartshoppack.32", 32},
          {"smartshoppack.32.d30", 22},
          {"smartshoppack.32.d40", 19},
          {"smartshoppack.32.5inf", 32},
          {"smartshoppack.wsinf.35", 35, 0, "smartshoppack.32.5inf"},
          {"smartshoppack.32.5inf.d20", 26},
          {"smartshoppack.32.5inf.d30", 22},
          {"smartshoppack.32.5inf.d40", 19},
          {"smartshoppack.32.10inf", 33}}},
        {Bundle,
         "VIP Bundle",
         "featureArt/SmartShop/smart_shop_pack_05.png",
         {{"smartshoppack.55", 55},
          {"smartshoppack.55.d30", 39},
          {"smartshoppack.55.d40", 33},
          {"smartshoppack.55.5inf", 60},
          {"smartshoppack.wsinf.65", 65, 0, "smartshoppack.55.5inf"},
          {"smartshoppack.55.5inf.d20", 48},
          {"smartshoppack.55.5inf.d30", 42},
          {"smartshoppack.55.5inf.d40", 36},
          {"smartshoppack.55.10inf", 60}}},
        {Bundle,
         "Superstar Bundle",
         "featureArt/SmartShop/smart_shop_pack_06.png",
         {{"smartshoppack.60", 100},
          {"smartshoppack.60.d30", 70},
          {"smartshoppack.60.d40", 60},
          {"smartshoppack.60.5inf", 100},
          {"smartshoppack.wsinf.110", 110, 0, "smartshoppack.60.5inf"},
          {"smartshoppack.60.5inf.d20", 80},
          {"smartshoppack.60.5inf.d30", 70},
          {"smartshoppack.60.5inf.d40", 60},
          {"smartshoppack.60.10inf", 100}}},
        {FavorPackage,
         "Handful of Gems",
         "iap/icon_store_package_1.png",
         {{"favor.1", 1, 100}, {"favor.1.5inf", 1, 100}, {"favor.1.10inf", 1, 100}}},
        {FavorPackage,
         "Crate of Gems",
         "iap/icon_store_package_2.png",
         {{"favor.5", 5, 550},
          {"favor.5.5inf", 5, 525},
          {"favor.wsinf.6", 6, 525, "favor.5.5inf"},
          {"favor.5.5inf.d20", 4, 525},
          {"favor.5.5inf.d40", 3, 525},
          {"favor.5.10inf", 6, 610},
          {"favor.5.d20", 4, 550},
          {"favor.5.d40", 3, 550}}},
        {FavorPackage,
         "Barrel of Gems",
         "iap/icon_store_package_3.png",
         {{"favor.10", 10, 1100},
          {"favor.10.d30", 7, 1100},
          {"favor.10.d40", 6, 1100},
          {"favor.10.5inf", 10, 1050},
          {"favor.wsinf.11", 11, 1050, "favor.10.5inf"},
          {"favor.10.5inf.d20", 8, 1050},
          {"favor.10.5inf.d30", 7, 1050},
          {"favor.10.5inf.d40", 6, 1050},
          {"favor.10.10inf", 11, 1125},
          {"favor.10.d20", 8, 1100}}},
        {FavorPackage,
         "Pallet of Gems",
         "iap/icon_store_package_4.png",
         {{"favor.20", 20, 2400},
          {"favor.20.5inf.v2", 21, 2400},
          {"favor.wsinf.23", 23, 2400, "favor.20.5inf.v2"},
          {"favor.20.5inf.d20", 17, 2400},
          {"favor.20.5inf.d40", 13, 2400},
          {"favor.20.5inf.d30", 15, 2400},
          {"favor.20.10inf", 22, 2400},
          {"favor.20.d20", 16, 2400},
          {"favor.20.d30", 14, 2400},
          {"favor.20.d40", 12, 2400}}},
        {FavorPackage,
         "Shipment of Gems",
         "iap/icon_store_package_5.png",
         {{"favor.40", 40, 5200},
          {"favor.40.d30", 28, 5200},
          {"favor.40.d40", 24, 5200},
          {"favor.40.5inf", 42, 5200},
          {"favor.wsinf.46", 46, 5200, "favor.40.5inf"},
          {"favor.40.5inf.d20", 34, 5200},
          {"favor.40.5inf.d30", 30, 5200},
          {"favor.40.5inf.d40", 25, 5200},
          {"favor.40.10inf", 44, 5200}}},
        {FavorPackage, "Shipment of Gems", "iap/icon_store_package_5.png", {{"favor.50", 50, 6000}}},
        {FavorPackage,
         "Tower of Gems",
         "iap/icon_store_package_6.png",
         {{"favor.80", 80, 11000},
          {"favor.80.d30", 55, 11000},
          {"favor.80.d40", 48, 11000},
          {"favor.80.5inf", 85, 11150},
          {"favor.wsinf.95", 95, 11150, "favor.80.5inf"},
          {"favor.80.5inf.d20", 70, 11150},
          {"favor.80.5inf.d30", 60, 11150},
          {"favor.80.5inf.d40", 50, 11150},
          {"favor.80.10inf", 85, 10600}}},
        {FavorPackage, "Tower of Gems", "iap/icon_store_package_6.png", {{"favor.60", 100, 12500}}},
        {PiggyBank,
         "Piggy Bank",
         "",
         {{"piggybank.3", 3}, {"piggybank.wsinf.4", 4, 0, "piggybank.3"}, {"piggybank.3.d30", 2}}},
        {PiggyBank, "Large Piggy Bank", "", {{"piggybank.6", 6}}},
        {PiggyBank, "Huge Piggy Bank", "", {{"piggybank.10", 10}}},
        {DailyGemPack,
         "Daily Gem Pack",
         "",
         {{"dailygempack.10", 10}, {"dailygempack.4", 4}, {"dailygempack.wsinf.5", 5, 0, "dailygempack.4"}}},
        {SeasonPass, "Season Pass", "", {{"seasonpass.5", 5}, {"seasonpass.wsinf.6", 5, 0, "seasonpass.5"}}},
        {SeasonPass,
         "Season Pass Deluxe",
         "",
         {{"seasonpass.deluxe.9", 9}, {"seasonpass.deluxe.wsinf.10", 10, 0, "seasonpass.deluxe.9"}}},
        {SeasonPass,
         "Season Pass Deluxe Upgrade",
         "",
         {{"seasonpass.deluxeupgrade.5", 5}, {"seasonpass.deluxeupgrade.wsinf.6", 6, 0, "seasonpass.deluxeupgrade.5"}}},
        {NoForcedAds,
         "No Forced Ads",
         "",
         {{"noforcedads.8", 8},
          {"noforcedads.7", 7},
          {"noforcedads.6", 6},
          {"noforcedads.5", 5},
          {"noforcedads.4", 4},
          {"noforcedads.3", 3}}},
        {ChainRewards,
         "Chain Rewards",
         "",
         {{"chainrewards.3", 3},
          {"chainrewards.wsinf.4", 4, 0, "chainrewards.3"},
          {"chainrewards.5", 5},
          {"chainrewards.wsinf.6", 6, 0, "chainrewards.5"},
          {"chainrewards.8", 8},
          {"chainrewards.wsinf.9", 9, 0, "chainrewards.8"},
          {"chainrewards.10", 10},
          {"chainrewards.15", 15},
          {"chainrewards.wsinf.17", 17, 0, "chainrewards.15"},
          {"chainrewards.18", 18},
          {"chainrewards.20", 20},
          {"chainrewards.wsinf.22", 22, 0, "chainrewards.20"},
          {"chainrewards.22", 22},
          {"chainrewards.30", 30},
          {"chainrewards.wsinf.33", 33, 0, "chainrewards.30"},
          {"chainrewards.32", 32},
          {"chainrewards.50", 50},
          {"chainrewards.wsinf.55", 55, 0, "chainrewards.50"},
          {"chainrewards.60", 100},
          {"chainrewards.wsinf.110", 110, 0, "chainrewards.60"}}},
    };
}

// MakeProduct compares each suffix with this one and fills in no webstoreProductId for it.
constexpr std::string_view kOnlyProductWithoutWebTwin = "bundlepack.10.d90";

// The discount in percent, or 0 when the last component states none. "favor.5.5inf.d20" ends in
// "d20" and gives 20; "favor.20.5inf.v2" ends in "v2" and gives 0.
int DiscountOf(std::string_view suffix) {
    // Without a dot rfind gives npos, and npos + 1 wraps round to 0, so the whole suffix counts as
    // the last component.
    const std::string_view last = suffix.substr(suffix.rfind('.') + 1);
    return last.starts_with('d') ? ParseInt(last.substr(1)).value_or(0) : 0;
}

/// The undiscounted variant's suffix; empty when the family has none.
std::string_view BaseOf(const Family& family, std::string_view discounted) {
    // Cuts off the last component without checking that it is a discount; the caller has to do
    // that. It is an owned string because ".v2" is appended to it below.
    const std::string plain(discounted.substr(0, discounted.rfind('.')));
    for (const Variant& variant : family.variants) {
        // "smartshoppack.16.5inf.d20" is cut to "smartshoppack.16.5inf", which the family lacks,
        // but "smartshoppack.16.5inf.v2" is there and becomes the base.
        if (variant.suffix == plain || variant.suffix == plain + ".v2") {
            // The table's own view is returned, since a view of plain would dangle once this
            // function returns.
            return variant.suffix;
        }
    }
    return {};
}

// The first test that matches decides, so the exact suffixes stand before the general endings. The
// result is a set of StoreProductFlags bits held in an int.
int FlagsOf(const Family& family, const Variant& variant) {
    using enum StoreProductFlags;
    if (variant.suffix == "bundlepack.wsonly.10.d90") {
        return int(WebstoreExclusive);
    }
    if (variant.suffix == "smartshoppack.2") {
        return int(SmartShop2);
    }
    // This suffix also ends in ".5inf". Placed after that test, it would get SmartShop without
    // SmartShopExp806.
    if (variant.suffix == "favor.1.5inf") {
        return int(SmartShop) | int(SmartShopExp806);
    }
    // Only the end of the suffix counts, so a discounted variant such as "favor.5.5inf.d20" does
    // not match and ends up with None.
    if (variant.suffix.ends_with(".5inf") || variant.suffix.ends_with(".5inf.v2")) {
        return int(SmartShop);
    }
    // Variants of other types get None even when they stand for another product, as
    // piggybank.wsinf.4 does.
    const bool inCurrencyShop =
        family.type == StoreProductType::Bundle || family.type == StoreProductType::FavorPackage;
    return int(inCurrencyShop && !variant.standsFor.empty() ? SmartShopExp806 : None);
}

StoreProductBannerType BannerOf(const Variant& variant) {
    // A variant with standsFor takes the banner of the product it stands for: favor.wsinf.23 is
    // judged as favor.20.5inf.v2 and gets MostPopular.
    const std::string_view suffix = variant.standsFor.empty() ? variant.suffix : variant.standsFor;
    // The exclusion covers just the discounts made directly on favor.20. So favor.20.d30 gets no
    // banner, while favor.20.5inf.d30 and smartshoppack.16.d30 get MostPopular.
    if (suffix == "smartshoppack.9" || suffix.starts_with("smartshoppack.16") ||
        (suffix.starts_with("favor.20") && !suffix.starts_with("favor.20.d"))) {
        return StoreProductBannerType::MostPopular;
    }
    return suffix == "favor.60" ? StoreProductBannerType::BestValue : StoreProductBannerType::None;
}

// For favor.20.5inf.d20 this gives amount 2400, tier 17, discount 20, no flags, the MostPopular
// banner, favor.20.5inf.v2 as the base and the name "Pallet of Gems - 20% Off".
StoreProductMessage MakeProduct(const Family& family, const Variant& variant) {
    StoreProductMessage product{.productId = ProductId(variant.suffix),
                                .productType = family.type,
                                .amount = variant.gems,
                                .priceTier = variant.priceTier,
                                .discount = DiscountOf(variant.suffix),
                                .productFlags = FlagsOf(family, variant),
                                .displayName = std::string(family.name),
                                .productImage = std::string(family.image),
                                .bannerType = BannerOf(variant)};
    // Both conditions are needed. "smartshoppack.7.5inf" has no discount, yet BaseOf finds
    // "smartshoppack.7" for it. "thankyoupack.10.d50" has a discount but no full-price variant, so
    // it keeps the 50 with a plain name and no base product.
    if (const std::string_view base = BaseOf(family, variant.suffix); product.discount > 0 && !base.empty()) {
        product.baseProductId = ProductId(base);
        product.displayName += Format(" - {0}% Off", product.discount);
    }
    if (variant.suffix != kOnlyProductWithoutWebTwin) {
        // Two rows can share a web store id: favor.5.5inf and favor.wsinf.6 both carry that of
        // favor.5.5inf.
        product.webstoreProductId = variant.standsFor.empty() ? product.productId : ProductId(variant.standsFor);
    }
    return product;
}

// Keeps the order of the table, on which the search by web store id relies.
std::vector<StoreProductMessage> BuildCatalogue() {
    std::vector<StoreProductMessage> products;
    // The table is a temporary, which the range-based for keeps alive until the loop ends.
    // MakeProduct copies the names and images into strings, so the products do not depend on it.
    for (const Family& family : Families()) {
        for (const Variant& variant : family.variants) {
            products.push_back(MakeProduct(family, variant));
        }
    }
    return products;
}

} // namespace

// Handed out by reference; the pointers that FindServerProduct returns lead into this same vector.
const std::vector<StoreProductMessage>& AppConfig::androidServerProducts() {
    return Kept<BuildCatalogue>();
}

// Searches the list from the start and returns null when no row matches. The caller does not own
// the product and must not delete it.
const StoreProductMessage* AppConfig::FindServerProduct(const std::string& productId) {
    constexpr std::string_view kWebSuffix = "_web";
    const std::vector<StoreProductMessage>& rows = androidServerProducts();
    const bool web = productId.ends_with(kWebSuffix);
    // The ending marks which id to compare and is not part of the stored webstoreProductId, so it
    // is cut off before the search.
    const std::string id = web ? productId.substr(0, productId.size() - kWebSuffix.size()) : productId;
    // The first match wins. The id of favor.5.5inf with "_web" added finds the favor.5.5inf row,
    // not favor.wsinf.6, which is listed after it; that one is found by its own plain id.
    const auto row = web ? std::ranges::find(rows, id, &StoreProductMessage::webstoreProductId)
                         : std::ranges::find(rows, id, &StoreProductMessage::productId);
    return row == rows.end() ? nullptr : &*row;
}

// The suffix has to stay equal to one in the Daily Gem Pack family, or FindServerProduct will not
// find the id. The same holds for the two functions below.
std::string AppConfig::DailyGemPackProductId() {
    return ProductId("dailygempack.10");
}

std::string AppConfig::SmallDailyGemPackProductId() {
    return ProductId("dailygempack.4");
}

// Stands for dailygempack.4 in the table, at tier 5 instead of 4, so both products have the same
// webstoreProductId.
std::string AppConfig::SmallDailyGemPackProductIdWSInf() {
    return ProductId("dailygempack.wsinf.5");
}

} // namespace velmora
