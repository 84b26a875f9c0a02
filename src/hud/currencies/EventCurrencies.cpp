/*
 * Searches the contributed event currencies for the entry behind a HUD currency or a cell type.
 * Both lookups return the first match or null, and an entry's functions may be missing too, so
 * callers test the entry and the function before they call it.
 */
#include "hud/currencies/EventCurrencies.h"

#include "core/collections/Contributions.h"

namespace velmora {

bool EventCurrencies::WidensTopBar() {
    return std::ranges::any_of(Contributions<EventCurrencies>::All(),
                               [](const auto& item) { return item.entry.widensTopBar && item.entry.widensTopBar(); });
}

const EventCurrencies::Entry* EventCurrencies::Of(OtherCurrenciesView::Currency currency) {
    for (const auto& item : Contributions<EventCurrencies>::All()) {
        if (item.entry.currency == currency) {
            return &item.entry;
        }
    }
    return nullptr;
}

const EventCurrencies::Entry* EventCurrencies::Of(HUDCurrencyType cellType) {
    for (const auto& item : Contributions<EventCurrencies>::All()) {
        // Entries without a currency are skipped because their cell type defaults to LTE, and they
        // would otherwise answer for the real LTE cell.
        if (item.entry.currency != OtherCurrenciesView::Currency::None && item.entry.cellType == cellType) {
            return &item.entry;
        }
    }
    return nullptr;
}

} // namespace velmora
