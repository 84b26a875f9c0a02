/*
 * Plays the part of a billing service: it lists products, sells them through a sheet, and consumes
 * what was bought. Results leave through Answer as a handler name with a text argument, mostly
 * JSON. The owned purchases live both in _owned and in a file; they are read once at construction,
 * and SetOwned is the one place that changes them afterwards. A sale spans two calls,
 * purchaseProduct and OnSheetAnswered, with _offeredProductId carrying the product from one to the
 * other.
 */
#include "platform/store/SandboxStore.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/Culture.h"
#include "platform/ApplicationInfo.h"
#include "platform/Desktop.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"
#include "platform/PlatformMessages.h"
#include "platform/store/SandboxPurchaseSheet.h"

namespace velmora {
namespace {

enum StoreResponse { kUserCanceled = 1, kServiceUnavailable = 2, kItemUnavailable = 4, kError = 6, kAlreadyOwned = 7 };

constexpr int kCentsPerDollar = 100;
constexpr int64_t kMicrosPerCent = 10000;
constexpr size_t kOrderIdSize = 8;
constexpr size_t kPurchaseTokenSize = 16;
constexpr char kUnavailableText[] = "The sandbox store is unavailable";
/// Far more than the unconsumed purchases of any player.
constexpr size_t kMaxPurchasesFileSize = 4 << 20;

Files::Path PurchasesFile() {
    return Application::DataPath() / "sandbox_purchases.json";
}

// Text that does not parse is logged and counts as no purchases, so the store can still be
// constructed.
Json::Array LoadPurchases() {
    try {
        return Json::Parse(Files::ReadText(PurchasesFile(), kMaxPurchasesFileSize).value_or("")).Elements();
    } catch (const JsonError& error) {
        Log::Error("The sandbox store's purchases cannot be read: {0}", error.what());
        return {};
    }
}

// Tier 5 gives 5 * 100 - 1 = 499 cents. Tier 0 would give -1, which the lower bound turns into a
// free product.
int PriceInCents(const SandboxListing& listing) {
    return std::max(0, listing.priceTier * kCentsPerDollar - 1);
}

/// In dollars, written as the device's language writes them, as a store writes its prices for its account.
std::string PriceText(const SandboxListing& listing) {
    const double dollars = static_cast<double>(PriceInCents(listing)) / kCentsPerDollar;
    return Culture::FindOrDefault(Desktop::Locale()).FormatCurrency(dollars, "USD");
}

// The price goes out twice: as text for display and as an exact amount in millionths of a dollar,
// where 499 cents become 4,990,000. kMicrosPerCent is 64 bits wide, so the product is computed in
// that width.
Json DescribeProduct(const std::string& productId, const SandboxListing& listing) {
    return Json::Object({{"productId", productId},
                         {"type", "inapp"},
                         {"title", listing.title},
                         {"description", listing.title},
                         {"price", PriceText(listing)},
                         {"price_currency_code", "USD"},
                         {"price_amount_micros", PriceInCents(listing) * kMicrosPerCent}});
}

Json NewPurchase(const std::string& productId) {
    return Json::Object({{"packageName", ApplicationInfo::kIdentifier},
                         {"orderId", "SANDBOX-" + SecureRandom::NextHex(kOrderIdSize)},
                         {"productId", productId},
                         {"type", "inapp"},
                         {"purchaseTime", Clock::UnixMilliseconds()},
                         {"purchaseState", 0},
                         {"purchaseToken", SecureRandom::NextHex(kPurchaseTokenSize)}});
}

/// A purchase as it is reported: the store's own text, with a signature over it.
std::string Receipt(const Json& purchase) {
    // Serialized once and used for both fields, because the digest must cover exactly the
    // characters sent as originalJson.
    const std::string text = purchase.ToString();
    return Json::Object({{"originalJson", text}, {"signature", Digest::ToHex(Digest::Sha256(AsBytes(text)))}})
        .ToString();
}

} // namespace

SandboxStore::SandboxStore(std::string listenerName, Catalog catalog)
    : _listenerName(std::move(listenerName)), _catalog(std::move(catalog)), _owned(LoadPurchases()) {}

void SandboxStore::init() {
    if (PlatformFaults::IsSet(PlatformFault::BillingSetup)) {
        return Answer("OnBillingNotSupported", kUnavailableText);
    }
    Answer("OnBillingSupported");
    Answer("OnBillingConfigLoaded", R"({"countryCode":"US"})");
}

void SandboxStore::queryInventory(const std::vector<std::string>& productIds) {
    if (PlatformFaults::IsSet(PlatformFault::BillingQuery)) {
        return Answer("OnQueryInventoryFailed", kUnavailableText);
    }
    Json::Array products;
    for (const std::string& productId : productIds) {
        // An id that the catalog does not know is left out of the answer; it does not fail the
        // query.
        if (const std::optional<SandboxListing> listing = _catalog(productId)) {
            products.push_back(DescribeProduct(productId, *listing).ToString());
        }
    }
    Json::Array receipts;
    // Products and receipts alike are added as JSON text, so the listener gets arrays of strings
    // and has to parse each element again.
    std::ranges::transform(_owned, std::back_inserter(receipts), Receipt);
    Answer("OnQueryInventorySucceeded", Json::Object({{"skus", products}, {"purchases", receipts}}).ToString());
}

void SandboxStore::purchaseProduct(const std::string& productId) {
    const std::optional<SandboxListing> listing = _catalog(productId);
    // An offered product means that a sheet is still waiting for its answer. A second purchase is
    // refused then, since there is room to remember only one product.
    if (PlatformFaults::IsSet(PlatformFault::BillingPurchase) || !_offeredProductId.empty()) {
        return FailPurchase(kServiceUnavailable, kUnavailableText);
    }
    if (!listing) {
        return FailPurchase(kItemUnavailable, "No such product");
    }
    // A product can be owned once at a time; it has to be consumed before it can be bought again.
    if (FindOwned(productId) != _owned.end()) {
        return FailPurchase(kAlreadyOwned, "The product is already owned");
    }
    SandboxPurchaseSheet::Show(listing->title, PriceText(*listing), Bind(this, &SandboxStore::OnSheetAnswered));
    _offeredProductId = productId;
}

void SandboxStore::consumeProduct(const std::string& productId) {
    const auto purchase = FindOwned(productId);
    if (purchase == _owned.end()) {
        return Answer("OnConsumePurchaseFailed", "The product is not owned");
    }
    // Built before SetOwned, which replaces _owned and so leaves the iterator pointing at nothing
    // valid.
    const std::string receipt = Receipt(*purchase);
    Json::Array remaining = _owned;
    // The iterator belongs to _owned, so its offset is used to find the same entry in the copy:
    // the second purchase is at begin() + 1 in both.
    remaining.erase(remaining.begin() + (purchase - _owned.begin()));
    // The fault is tested first, so a simulated failure writes nothing and the product stays
    // owned.
    if (PlatformFaults::IsSet(PlatformFault::BillingConsume) || !SetOwned(std::move(remaining))) {
        return Answer("OnConsumePurchaseFailed", kUnavailableText);
    }
    Answer("OnConsumePurchaseSucceeded", receipt);
}

void SandboxStore::OnSheetAnswered(bool bought) {
    // Cleared before any outcome is handled, so that a canceled or failed sale also lets the next
    // one start.
    const std::string productId = std::exchange(_offeredProductId, {});
    if (!bought) {
        return FailPurchase(kUserCanceled, "User canceled");
    }
    Json::Array owned = _owned;
    owned.push_back(NewPurchase(productId));
    if (!SetOwned(std::move(owned))) {
        return FailPurchase(kError, "The purchase could not be stored");
    }
    // SetOwned has already put the new list in place, so the last entry is the purchase just made.
    Answer("OnPurchaseSucceeded", Json::Object({{"purchases", Json().Add(Receipt(_owned.back()))}}).ToString());
}

void SandboxStore::Answer(std::string handler, std::string argument) const {
    if (_logging) {
        // Logged before the handler's name is moved into the message; the argument is not logged.
        PlatformLog::Write("store", handler);
    }
    PlatformMessages::Send(_listenerName, std::move(handler), std::move(argument));
}

void SandboxStore::FailPurchase(int responseCode, std::string_view message) const {
    // The code is sent as text, so a cancellation arrives as "1".
    Answer("OnPurchaseFailed", Json::Object({{"message", message}, {"responseCode", Concat(responseCode)}}).ToString());
}

// Gives the end of _owned when the product is not owned. The iterator holds only until SetOwned
// succeeds.
Json::Array::const_iterator SandboxStore::FindOwned(const std::string& productId) const {
    return std::ranges::find(_owned, productId,
                             [](const Json& purchase) { return purchase["productId"].To<std::string>(); });
}

bool SandboxStore::SetOwned(Json::Array owned) {
    // The file comes first: if writing fails, _owned still matches what was stored before.
    if (!Files::WriteText(PurchasesFile(), Json(owned).ToString())) {
        return false;
    }
    _owned = std::move(owned);
    return true;
}

} // namespace velmora
