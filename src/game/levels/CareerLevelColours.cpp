/*
 * Gathers the wanted tile colours of each contribution that has a callback, in contribution order;
 * duplicates are kept.
 */
#include "game/levels/CareerLevelColours.h"

#include "core/collections/Contributions.h"

namespace velmora {

std::vector<int> CareerLevelColours::Wanted() {
    std::vector<int> colours;
    for (const auto& item : Contributions<CareerLevelColours>::All()) {
        if (item.entry.wanted) {
            item.entry.wanted(colours);
        }
    }
    return colours;
}

} // namespace velmora
