#pragma once

#include <string>

namespace velmora {

/// What the sandbox store knows of a product.
struct SandboxListing {
    std::string title;
    /// The price in whole dollars; the store shows one cent less.
    int priceTier = 0;
};

} // namespace velmora
