/*
 * Contributes the super rainbow's image path to the currency pictures; for every other currency
 * type the function returns an empty string.
 */
#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "superrainbow/SuperRainbowManager.h"

namespace velmora {

namespace {

std::string SuperRainbowPicture(CurrencyType type) {
    return type == CurrencyType::SuperRainbow ? SuperRainbowManager::CurrencyImagePath : "";
}

CONTRIBUTE(CurrencyPictures, 100, "super rainbow", {.picture = &SuperRainbowPicture});

} // namespace

} // namespace velmora
