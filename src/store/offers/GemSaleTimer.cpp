#include "core/collections/Contributions.h"
#include "hud/currencies/GemSales.h"
#include "store/offers/GemSaleManager.h"

// The gem sale's time left shows on the HUD's gem button.

namespace velmora {

namespace {

int64_t SecondsLeft() {
    return GemSaleManager::Instance().TimeRemaining();
}

CONTRIBUTE(GemSales, 100, "gem sale", {.secondsLeft = &SecondsLeft});

} // namespace

} // namespace velmora
