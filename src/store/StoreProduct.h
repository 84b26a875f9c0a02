#pragma once

#include "engine/core/Object.h"

namespace velmora {

/// A product as a store offers it.
// TODO(store): the other fields, and the numeric price worked out from the price text or its micros.
class StoreProduct : public Object {
public:
    float NumericPrice() const { return _numericPrice; }

    std::string Price;
    std::string CurrencyCode;
    std::string CountryCode;
    std::string FormattedPrice;

protected:
    float _numericPrice = 0;
};

/// A product of the web store.
// TODO(store): everything that a web product adds.
class WebProduct : public StoreProduct {};

} // namespace velmora
