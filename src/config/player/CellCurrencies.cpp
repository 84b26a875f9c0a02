/*
 * Finds who takes payment for a cell; each entry must set `owns`, which is called without a null
 * check.
 */
#include "config/player/CellCurrencies.h"

#include "core/collections/Contributions.h"

namespace velmora {

const CellCurrencies::Entry* CellCurrencies::Of(const CellMessage& cell) {
    for (const auto& currency : Contributions<CellCurrencies>::All()) {
        if (currency.entry.owns(cell)) {
            return &currency.entry;
        }
    }
    return nullptr;
}

} // namespace velmora
