#include "lte/LTE.h"

namespace velmora {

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

} // namespace velmora
