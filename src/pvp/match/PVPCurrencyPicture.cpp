#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"

namespace velmora {

namespace {

/// Each day's match pays in a currency of its own picture.
std::string MatchCurrencyPicture(CurrencyType type) {
    return type == CurrencyType::PVPCurrency ? CurrencyImagePath(PVPManager::Instance().CurrentMatch()) : "";
}

CONTRIBUTE(CurrencyPictures, 650, "pvp", {.picture = &MatchCurrencyPicture});

} // namespace

} // namespace velmora
