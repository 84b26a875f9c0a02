#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ExpansionMessage;

/// A limited-time event: up to three rooms, paid for with its tickets.
// TODO(lte): the event itself; nothing makes one yet.
class LTE : public Object {
public:
    int Tickets() const;
    void EarnTickets(int amount);
    void SpendTickets(int amount);
    bool IsPurchased() const;
    bool IsUnlockEvent() const;
    bool IsExpired() const;
    bool IsActive() const { return !IsExpired(); }
    /// Every room of the event is finished.
    bool IsCompleted() const;
    /// `part` is 1, 2 or 3.
    void PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion, int part);

    int64_t id = 0;
    int64_t expansionId = 0;
    int64_t part2ExpansionId = 0;
    int64_t part3ExpansionId = 0;
    /// Server seconds at which the event ends.
    int64_t endTime = 0;
    static float DropInCurrencyModeProbability();
    bool IsDropCurrency() const;
    /// A furniture event.
    bool IsDIY() const;
    std::string CurrencyImagePath() const;
};

} // namespace velmora
