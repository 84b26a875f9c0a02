/*
 * Opens the first contributed shop; without one it runs `closed` at once if given, so a waiting
 * flow can go on.
 */
#include "game/levels/CurrencyShops.h"

#include "core/collections/Contributions.h"

namespace velmora {

void CurrencyShops::Present(const Action<>& afterPurchase, const Action<>& closed) {
    const auto& shops = Contributions<CurrencyShops>::All();
    if (shops.empty()) {
        if (closed) {
            closed();
        }
        return;
    }
    shops.front().entry.present(afterPurchase, closed);
}

} // namespace velmora
