#pragma once

#include <vector>

namespace velmora {

/// The tile colours that the live events want collected on the career's levels. The level is recoloured to hold tiles
/// of the first wanted colour that it can be given; with none wanted it keeps its own.
struct CareerLevelColours {
    struct Entry {
        /// Adds the feature's wanted colours, in the order in which they are tried.
        void (*wanted)(std::vector<int>& colours) = nullptr;
    };

    static std::vector<int> Wanted();
};

} // namespace velmora
