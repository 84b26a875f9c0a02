#include "lte/LTE.h"

#include "core/collections/Contributions.h"
#include "lte/LTEManager.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/LevelRules.h"

namespace velmora {

namespace {

/// The falling tile that is the event's tickets for a player who has none yet.
constexpr int kForcedTicketAt = 10;

Ptr<TileMessage> OfferTickets(const FallingTile& falling, TileTable& table) {
    const Ptr<LTE> lte = GetLTE(falling.puzzle);
    if (!lte || !lte->IsDropCurrency()) {
        return nullptr;
    }
    return CurrencyDrops::Weigh(falling, table, TilePropertyType::LimitedTimeCurrency,
                                LTE::DropInCurrencyModeProbability(), lte->Tickets() == 0 ? kForcedTicketAt : 0);
}

} // namespace

int LTE::Tickets() const {
    return 0;
}

void LTE::EarnTickets(int) {}

void LTE::SpendTickets(int) {}

bool LTE::IsPurchased() const {
    return false;
}

bool LTE::IsUnlockEvent() const {
    return false;
}

bool LTE::IsExpired() const {
    return false;
}

bool LTE::IsCompleted() const {
    return false;
}

void LTE::PatchExpansionItemCost(const Ptr<ExpansionMessage>&, int) {}

float LTE::DropInCurrencyModeProbability() {
    return 0;
}

bool LTE::IsDropCurrency() const {
    return false;
}

bool LTE::IsDIY() const {
    return false;
}

std::string LTE::CurrencyImagePath() const {
    return {};
}

CONTRIBUTE(CurrencyDrops, 100, "lte", {.offer = &OfferTickets});

} // namespace velmora
