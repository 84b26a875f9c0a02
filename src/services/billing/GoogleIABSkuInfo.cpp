#include "services/billing/GoogleIABSkuInfo.h"

#include "engine/core/Format.h"
#include "messages/base/Fields.h"
#include "services/WireText.h"

namespace velmora {
namespace {

class GoogleIABSkuInfoJson : public Record {
    RECORD(GoogleIABSkuInfoJson);

    std::string title;
    std::string price;
    std::string type;
    std::string description;
    std::string productId;
    std::string price_currency_code;
    int64_t price_amount_micros = 0;
};

RECORD_FIELDS(GoogleIABSkuInfoJson) {
    JSON_FIELD(title);
    JSON_FIELD(price);
    JSON_FIELD(type);
    JSON_FIELD(description);
    JSON_FIELD(productId);
    JSON_FIELD(price_currency_code);
    JSON_FIELD(price_amount_micros);
}

} // namespace

Ptr<GoogleIABSkuInfo> GoogleIABSkuInfo::FromJson(std::string_view json) {
    const auto sku = ReadPluginJson<GoogleIABSkuInfoJson>(json);
    if (!sku) {
        return nullptr;
    }
    return New<GoogleIABSkuInfo>(sku->title, sku->price, sku->productId, sku->price_currency_code, sku->type,
                                 sku->description, sku->price_amount_micros);
}

std::string GoogleIABSkuInfo::ToString() const {
    return Format("<GoogleSkuInfo> title: {0}, price: {1}, type: {2}, description: {3}, productId: {4}, "
                  "priceCurrencyCode: {5}",
                  Title, Price, Type, Description, ProductId, PriceCurrencyCode);
}

} // namespace velmora
