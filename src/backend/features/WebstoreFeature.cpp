#include "backend/Feature.h"
#include "backend/features/WebstoreCheckout.h"
#include "backend/features/WebstoreGifts.h"
#include "engine/core/Strings.h"
#include "messages/backend/WebstoreReplies.h"
#include "messages/store/WebstoreMessages.h"
#include "platform/ApplicationInfo.h"

namespace velmora::backend {
namespace {

constexpr size_t kBasketIdLength = 24;
/// The name that the game gives a product on its checkout page, in bytes.
constexpr size_t kMaxTitleLength = 512;
constexpr int kMaxCatalogueProducts = 500;
constexpr int kCentsPerTier = 100;
/// The top step of each ladder of products is named 60 and costs the tier 100, as "in.dovo.velmoraplus.favor.60" and
/// "in.dovo.velmoraplus.chainrewards.60" do in the game's catalogue.
constexpr int kTopStepName = 60;
constexpr int kTopStepTier = 100;
/// No tier is dearer than this, $999.99: a larger number names no product that a store would sell.
constexpr int64_t kMostTier = 1000;
/// The web store gives a tenth more gems than the platform store.
constexpr float kBonusPercent = 1.1f;

constexpr Database::Sql kWebstoreSchema = R"(
    CREATE TABLE IF NOT EXISTS webstore_orders (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        basket TEXT NOT NULL UNIQUE,
        product TEXT NOT NULL,
        usd INTEGER NOT NULL,
        created_time INTEGER NOT NULL,
        paid_time INTEGER,
        consumed INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS webstore_order_titles (
        basket TEXT PRIMARY KEY REFERENCES webstore_orders (basket) ON DELETE CASCADE,
        title TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS webstore_gift_pages (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        token TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS webstore_gifts (
        id INTEGER PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        product TEXT NOT NULL,
        claimed_time INTEGER NOT NULL,
        consumed INTEGER NOT NULL DEFAULT 0);
)";

constexpr char kFreeGiftProductId[] = "in.dovo.velmoraplus.bundlepack.wsonly.0_web";
constexpr size_t kGiftPageTokenLength = 24;
constexpr int64_t kMillisecondsPerSecond = 1000;
/// The shop's ways of offering the web store, as the game reads the login's purchase flow.
constexpr int32_t kNoFlow = 0;
constexpr int32_t kTwoButtonsFlow = 2;

constexpr std::string_view kSeasonPassFamily = "seasonpass";
/// The kinds of product that the game sells, each the first word after the game's identifier.
constexpr std::string_view kProductFamilies[] = {"bundlepack",    "bundlepackalt", "chainrewards", "dailygempack",
                                                 "favor",         "noforcedads",   "piggybank",    "seasonpass",
                                                 "smartshoppack", "thankyoupack"};

bool IsWord(std::string_view part) {
    return !part.empty() &&
           std::ranges::all_of(part, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

/// The words after the family, when the id names a product of a known family.
std::optional<std::vector<std::string>> ProductWords(std::string_view productId) {
    const std::string prefix = Concat(ApplicationInfo::kIdentifier, ".");
    if (!productId.starts_with(prefix)) {
        return std::nullopt;
    }
    std::vector<std::string> words = Split(productId.substr(prefix.size()), '.');
    if (words.size() < 2 || std::ranges::find(kProductFamilies, words[0]) == std::end(kProductFamilies) ||
        !std::ranges::all_of(words, IsWord)) {
        return std::nullopt;
    }
    words.erase(words.begin());
    return words;
}

/// "in.dovo.velmoraplus.favor.20.d30" costs a dollar less one cent for each tier, less 30 percent; the tier is the
/// number after the family, but for the top step. Nothing else has a price, nor does a tier beyond the dearest.
std::optional<int> PriceInCents(std::string_view productId) {
    const std::optional<std::vector<std::string>> words = ProductWords(productId);
    if (!words) {
        return std::nullopt;
    }
    std::optional<int64_t> tier;
    int64_t discount = 0;
    for (const std::string& part : *words) {
        if (!tier) {
            tier = ParseInt(part);
            if (tier == kTopStepName) {
                tier = kTopStepTier;
            }
        } else if (part.starts_with('d')) {
            discount = ParseInt(part.substr(1)).value_or(0);
        }
    }
    if (!tier || *tier <= 0 || *tier > kMostTier || discount < 0 || discount >= 100) {
        return std::nullopt;
    }
    return static_cast<int>(*tier * kCentsPerTier * (100 - discount) / 100 - 1);
}

/// The country of the player's store account, or else that of the device's locale ("en_US" or "en-US").
std::string StoreCountry(const Call& call) {
    std::string country = call.Field("scc");
    if (Trim(country).empty()) {
        const std::string locale = call.Field("loc");
        const size_t separator = locale.find_first_of("_-");
        country = separator == std::string::npos ? "" : locale.substr(separator + 1, 2);
    }
    return ToUpper(Trim(country));
}

/// The web shop prices in dollars, so it gives its own buttons to players whose store is in the US; the others have
/// the web store for what they bought there, but no buttons of its own.
int32_t PurchaseFlowFor(std::string_view storeCountry) {
    return storeCountry == "US" ? kTwoButtonsFlow : kNoFlow;
}

std::string OrderId(int64_t id) {
    return Concat("WEB-", id);
}

Reply GetCatalog(Call& call) {
    call.SignedInAccount();
    auto reply = New<WebstoreCatalogResponseJson>();
    const std::vector<std::string> productIds = Split(call.RequiredField("productIDs", 64 << 10), ',');
    if (productIds.size() > kMaxCatalogueProducts) {
        throw RequestError("Too many products");
    }
    for (const std::string& productId : productIds) {
        const std::optional<int> cents = PriceInCents(productId);
        if (!cents) {
            continue;
        }
        const auto product = reply->products.emplace_back(New<WebstoreProductMessage>());
        product->id = Concat(productId, "_web");
        product->price = New<WebstorePriceMessage>();
        product->price->amount = *cents;
        product->price->currency = "USD";
        product->bonus = New<WebstoreBonusMessage>();
        product->bonus->bonusPercent = kBonusPercent;
        product->countryCode = "US";
        product->directCart = true;
    }
    return reply;
}

Reply Checkout(Call& call) {
    const AccountId account = call.SignedInAccount();
    const std::string productId = call.RequiredField("productID");
    std::string platformId = productId;
    if (platformId.ends_with("_web")) {
        platformId.erase(platformId.size() - 4);
    }
    const std::optional<int> cents = PriceInCents(platformId);
    if (!cents) {
        throw RequestError("No such product");
    }
    auto reply = New<WebstoreCheckoutResponseJson>();
    reply->basketId = RandomLetterCode(kBasketIdLength);
    call.database.Execute("INSERT INTO webstore_orders (account, basket, product, usd, created_time) "
                          "VALUES (?, ?, ?, ?, ?)",
                          account, reply->basketId, productId, *cents, call.now);
    if (const std::string title = Trim(call.Field("title", kMaxTitleLength)); !title.empty()) {
        call.database.Execute("INSERT INTO webstore_order_titles (basket, title) VALUES (?, ?)", reply->basketId,
                              title);
    }
    reply->checkoutUrl = WebstoreCheckout::PageAddress(call.pageAddress, reply->basketId);
    return reply;
}

Reply GetUnconsumedPurchases(Call& call) {
    const AccountId account = call.SignedInAccount();
    auto reply = New<WebstoreUnconsumedPurchasesResponseJson>();
    Rows rows = call.database.Query("SELECT id, product, usd, paid_time FROM webstore_orders "
                                    "WHERE account = ? AND paid_time IS NOT NULL AND consumed = 0 ORDER BY id",
                                    account);
    while (rows.Next()) {
        const auto record = reply->purchases.emplace_back(New<WebstorePurchaseRecordJson>());
        record->orderId = OrderId(rows.Integer(0));
        record->productId = rows.Text(1);
        record->usd = static_cast<int32_t>(rows.Integer(2));
        record->createdTime = rows.Integer(3);
        record->flags = static_cast<PurchaseFlags>(static_cast<int>(PurchaseFlags::Sandbox) |
                                                   static_cast<int>(PurchaseFlags::Webstore) |
                                                   static_cast<int>(PurchaseFlags::WebstoreCompleted));
    }
    Rows gifts = call.database.Query(
        "SELECT id, product, claimed_time FROM webstore_gifts WHERE account = ? AND consumed = 0 ORDER BY id", account);
    while (gifts.Next()) {
        const auto record = reply->purchases.emplace_back(New<WebstorePurchaseRecordJson>());
        record->orderId = Concat(gifts.Integer(0));
        record->productId = gifts.Text(1);
        record->createdTime = gifts.Integer(2);
        record->flags = PurchaseFlags::Webstore;
        record->isGift = true;
    }
    return reply;
}

/// Consuming a gift twice says that it was consumed already, so that it is granted once.
Reply ConsumeFreeGift(Call& call) {
    const AccountId account = call.SignedInAccount();
    const int64_t id = call.IntegerField("id");
    Rows rows =
        call.database.Query("SELECT product, consumed FROM webstore_gifts WHERE id = ? AND account = ?", id, account);
    if (!rows.Next()) {
        throw RequestError("No such gift");
    }
    auto reply = New<WebstoreFreeGiftConsumeResponseJson>();
    reply->id = static_cast<int32_t>(id);
    reply->productId = rows.Text(0);
    reply->alreadyConsumed = rows.Integer(1) != 0;
    call.database.Execute("UPDATE webstore_gifts SET consumed = 1 WHERE id = ?", id);
    return reply;
}

/// Only the account's own paid orders can be consumed; consuming one twice changes nothing.
Reply ConsumePurchase(Call& call) {
    const AccountId account = call.SignedInAccount();
    const std::string orderId = call.RequiredField("orderID");
    const std::optional<int64_t> id = orderId.starts_with("WEB-") ? ParseInt64(orderId.substr(4)) : std::nullopt;
    if (!id) {
        throw RequestError("No such order");
    }
    call.database.Execute("UPDATE webstore_orders SET consumed = 1 "
                          "WHERE id = ? AND account = ? AND paid_time IS NOT NULL",
                          *id, account);
    return Acknowledge();
}

} // namespace

Ptr<WebstoreMessage> WebstoreStateFor(Call& call, AccountId account) {
    call.database.Execute("INSERT INTO webstore_gift_pages VALUES (?, ?) ON CONFLICT (account) DO NOTHING", account,
                          RandomLetterCode(kGiftPageTokenLength));
    Rows page = call.database.Query("SELECT token FROM webstore_gift_pages WHERE account = ?", account);
    page.Next();
    Rows claimed =
        call.database.Query("SELECT COALESCE(MAX(claimed_time), 0) FROM webstore_gifts WHERE account = ?", account);
    claimed.Next();

    auto webstore = New<WebstoreMessage>();
    webstore->enabled = true;
    webstore->directCart = true;
    webstore->purchaseFlow = call.webstorePurchaseFlow.value_or(PurchaseFlowFor(StoreCountry(call)));
    webstore->communityPageUrl = WebstoreCheckout::GiftPageAddress(call.pageAddress, page.Text(0));
    webstore->freeGiftProductId = kFreeGiftProductId;
    webstore->freeGiftLastClaimedMs = claimed.Integer(0) * kMillisecondsPerSecond;
    return webstore;
}

std::vector<PassPurchase> PassPurchasesSince(Call& call, AccountId account, int64_t since) {
    std::vector<PassPurchase> purchases;
    Rows rows = call.database.Query("SELECT id, product, paid_time FROM webstore_orders WHERE account = ? AND "
                                    "paid_time IS NOT NULL AND paid_time >= ? ORDER BY paid_time, id",
                                    account, since);
    while (rows.Next()) {
        std::string product = rows.Text(1);
        if (product.ends_with("_web")) {
            product.erase(product.size() - 4);
        }
        const std::optional<std::vector<std::string>> words = ProductWords(product);
        if (!words || !product.starts_with(Concat(ApplicationInfo::kIdentifier, ".", kSeasonPassFamily, "."))) {
            continue;
        }
        const bool deluxe =
            std::ranges::any_of(*words, [](const std::string& word) { return word.starts_with("deluxe"); });
        purchases.push_back({.order = rows.Integer(0), .deluxe = deluxe, .paidTime = rows.Integer(2)});
    }
    return purchases;
}

namespace {

Feature WebstoreFeature() {
    return {.schema = kWebstoreSchema,
            .endpoints =
                {
                    {"/api/3001/v1/webstore/catalog", GetCatalog},
                    {"/api/3001/v1/webstore/checkout", Checkout},
                    {"/api/3001/v1/webstore/purchases/unconsumed", GetUnconsumedPurchases},
                    {"/api/3001/v1/webstore/purchases/consume", ConsumePurchase},
                    {"/api/3001/v1/webstore/freegift/consume", ConsumeFreeGift},
                },
            .pages = {{WebstoreCheckout::kRootPath, &WebstoreCheckout::Serve}}};
}

} // namespace

BACKEND_FEATURE(500, "webstore", WebstoreFeature);

} // namespace velmora::backend
