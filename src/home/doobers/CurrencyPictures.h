#pragma once

#include "home/doobers/CurrencyData.h"

#include <string>

namespace velmora {

/// The pictures of the features' own currencies, by the kind that a screen shows with an amount. The first
/// contribution, in the order of its key, that knows the kind answers; a kind that nobody knows has no picture.
struct CurrencyPictures {
    struct Entry {
        /// "" when the kind is not the feature's own.
        std::string (*picture)(CurrencyType type) = nullptr;
    };

    /// The picture of the kind, or "" when no feature knows it.
    static std::string Of(CurrencyType type);
};

} // namespace velmora
