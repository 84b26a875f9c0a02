#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"

namespace velmora {

namespace {

/// Each round pays in a currency of its own picture.
std::string RoundCurrencyPicture(CurrencyType type) {
    return type == CurrencyType::GDTCurrency ? CurrencyImagePath(CurrentRound(GDTManager::Instance().UserEvent())) : "";
}

CONTRIBUTE(CurrencyPictures, 600, "tournament", {.picture = &RoundCurrencyPicture});

} // namespace

} // namespace velmora
