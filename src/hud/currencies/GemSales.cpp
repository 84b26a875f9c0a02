/*
 * Takes the longest time left among the contributed sales, starting from zero: 120, -5 and a
 * missing function give 120.
 */
#include "hud/currencies/GemSales.h"

#include "core/collections/Contributions.h"

namespace velmora {

int64_t GemSales::SecondsLeft() {
    int64_t left = 0;
    for (const auto& sale : Contributions<GemSales>::All()) {
        left = std::max(left, sale.entry.secondsLeft ? sale.entry.secondsLeft() : 0);
    }
    return left;
}

} // namespace velmora
