#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// One product, as the platform's store describes it.
struct GoogleIABSkuInfo {
    std::string Title;
    /// Formatted for the player.
    std::string Price;
    std::string ProductId;
    std::string PriceCurrencyCode;
    std::string Type;
    std::string Description;
    /// In millionths of the currency's unit.
    int64_t PriceAmountMicros = 0;

    /// Null when the text does not parse.
    static Ptr<GoogleIABSkuInfo> FromJson(std::string_view json);

    std::string ToString() const;
};

} // namespace velmora
