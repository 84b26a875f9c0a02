#pragma once

#include <string>

namespace velmora {

/// What changes the contents of the bundle packs outside the configuration's own tables, each told from the folder that
/// knows it: the ruleset that swaps one boost for another as the packs are fixed, and the store that adds its bonus to
/// the gems of a pack sold under its own product. Asked in the order of their keys.
struct PackContentRules {
    struct Entry {
        /// Whether `swapped` applies to the packs as they are fixed now.
        bool (*swaps)() = nullptr;
        /// The item that stands for this one in the packs; the item itself where nothing stands for it.
        int (*swapped)(int itemId) = nullptr;
        /// The gems of a pack sold as `productId`, where that product adds to them; left out, it adds nothing.
        int (*gems)(const std::string& productId, int gems) = nullptr;
    };
};

} // namespace velmora
