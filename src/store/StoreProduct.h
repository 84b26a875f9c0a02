#pragma once

#include "engine/core/Object.h"
#include "store/StoreProductMessage.h"

namespace velmora {

/// A product as a store offers it.
// TODO(store): the other fields, and the numeric price worked out from the price text or its micros.
class StoreProduct : public Object {
public:
    float NumericPrice() const { return _numericPrice; }

    bool IsBundle() const { return _productType == StoreProductType::Bundle; }
    /// The undiscounted product.
    virtual Ptr<StoreProduct> BaseProduct() { return nullptr; }

    std::string ProductId;
    std::string BaseProductId;
    int Amount = 0;
    std::string Price;
    std::string CurrencyCode;
    std::string CountryCode;
    std::string FormattedPrice;

protected:
    float _numericPrice = 0;
    StoreProductType _productType = {};
};

/// A product of the web store.
// TODO(store): everything that a web product adds.
class WebProduct : public StoreProduct {
public:
    /// The amount with the web store's bonus added.
    int ApplyBonus(int amount) const { return amount; }
};

} // namespace velmora
