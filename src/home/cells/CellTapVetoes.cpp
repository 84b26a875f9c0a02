/*
 * A tap is ignored once one contributed entry says so; entries without a function are passed over.
 */
#include "home/cells/CellTapVetoes.h"

#include "core/collections/Contributions.h"

namespace velmora {

bool CellTapVetoes::Ignores(int64_t expansionId, int chosenOption) {
    return std::ranges::any_of(Contributions<CellTapVetoes>::All(), [&](const auto& veto) {
        return veto.entry.ignores && veto.entry.ignores(expansionId, chosenOption);
    });
}

} // namespace velmora
