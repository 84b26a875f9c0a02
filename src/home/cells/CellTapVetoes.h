#pragma once

#include <cstdint>

namespace velmora {

/// What keeps a tap on a completed cell from opening its list of options: a room whose cells were once bought with gems
/// or coins keeps those choices, and the like. Any that ignores the tap wins.
struct CellTapVetoes {
    struct Entry {
        bool (*ignores)(int64_t expansionId, int chosenOption) = nullptr;
    };

    static bool Ignores(int64_t expansionId, int chosenOption);
};

} // namespace velmora
