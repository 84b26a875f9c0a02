/*
 * Supplies the key picture's path for the Keys currency, and an empty string for every other
 * currency type.
 */
#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "teams/teamchest/TeamChestManager.h"

namespace velmora {

namespace {

std::string KeyPicture(CurrencyType type) {
    return type == CurrencyType::Keys ? TeamChestManager::kCurrencyImagePath : "";
}

CONTRIBUTE(CurrencyPictures, 350, "team chest", {.picture = &KeyPicture});

} // namespace

} // namespace velmora
